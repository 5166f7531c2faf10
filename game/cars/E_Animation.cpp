/*
 * Turns a face animation into its trigger text; the switch has no default, so compilers can warn
 * about an unhandled enumerator.
 */
#include "game/cars/E_Animation.h"

namespace game {

std::string_view E_AnimationName(E_Animation value) {
    switch (value) {
        case E_Animation::Idle:
            return "Idle";
        case E_Animation::EyesClosed:
            return "EyesClosed";
        case E_Animation::Fear:
            return "Fear";
        case E_Animation::Sad:
            return "Sad";
        case E_Animation::Happy:
            return "Happy";
    }
    // Reached only by a number cast to the enum, such as 5.
    return "";
}

}  // namespace game

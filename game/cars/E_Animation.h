#pragma once

#include <string_view>

namespace game {

// The car's face animations; each name is the animator trigger it fires.
enum class E_Animation {
    Idle = 0,
    EyesClosed = 1,
    Fear = 2,
    Sad = 3,
    Happy = 4,
};

// The trigger name ("Happy"), or "" for a value without a name.
std::string_view E_AnimationName(E_Animation value);

}  // namespace game

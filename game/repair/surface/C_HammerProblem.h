#pragma once

#include "game/repair/surface/A_AlphaProblem.h"

namespace game {

// A dent in the body. It fades while the hammer knocks on it (1.6 s of work).
class C_HammerProblem : public A_AlphaProblem {
public:
    C_HammerProblem() : A_AlphaProblem(0.5f) {}

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_AlphaProblem::Fields(f);
    }
};

}  // namespace game

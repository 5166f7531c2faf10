#pragma once

#include "game/repair/surface/A_AlphaProblem.h"

namespace game {

// Damaged paint or corrosion. It fades while the spray can paints over it
// (about 2.7 s of work).
class C_TintingProblem : public A_AlphaProblem {
public:
    C_TintingProblem() : A_AlphaProblem(0.3f) {}

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_AlphaProblem::Fields(f);
    }
};

}  // namespace game

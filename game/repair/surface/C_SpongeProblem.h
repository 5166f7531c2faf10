#pragma once

#include "game/repair/surface/A_AlphaProblem.h"

namespace game {

// Dirt or a stain. It fades while a sponge, rag, water hose or brush works it
// (1.6 s of work).
class C_SpongeProblem : public A_AlphaProblem {
public:
    C_SpongeProblem() : A_AlphaProblem(0.5f) {}

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_AlphaProblem::Fields(f);
    }
};

}  // namespace game

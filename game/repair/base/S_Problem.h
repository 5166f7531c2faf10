#pragma once

#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"
#include "game/repair/base/C_Problem.h"

#include <vector>

namespace game {

// One fault set of a tool: the faults of one car, one salon interior, or the
// level's only set. Empty entries (a reference the scene could not resolve)
// are skipped.
struct S_Problem {
    std::vector<C_Problem*> c_problem;

    static void Fields(eng::FieldSet<S_Problem>& f) { f.Add("c_problem", &S_Problem::c_problem); }

    void f_InitProblem() const;
    void f_ActivProblem(bool _activ) const;
    // Shows fault _id only; an index outside the set is logged and ignored.
    void f_ActivProblem(int _id) const;
    // Every fault fixed (true for an empty set).
    bool f_CheckProblem() const;
    // World x/y of the first unfixed fault in set order; (0, -2) when none.
    eng::Vec2 f_GetPosProblem() const;
};

}  // namespace game

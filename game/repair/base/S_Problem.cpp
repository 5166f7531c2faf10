/*
 * Resets, shows, tests and locates the faults of one set. Each walk passes over null entries, so a
 * gap is never shown and never counts as unfixed. f_CheckProblem and f_GetPosProblem read the same
 * m_work flags, so the position is that of a fault just while the check answers false.
 */
#include "game/repair/base/S_Problem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/repair/base/C_Problem.h"

namespace game {

void S_Problem::f_InitProblem() const {
    for (C_Problem* problem : c_problem) {
        if (problem) problem->f_Init();
    }
}

void S_Problem::f_ActivProblem(bool _activ) const {
    for (C_Problem* problem : c_problem) {
        if (problem) problem->f_ActivProblem(_activ);
    }
}

void S_Problem::f_ActivProblem(int _id) const {
    // The range test must come before the read: with 3 entries, -1 and 3 both stop here.
    if (_id < 0 || _id >= static_cast<int>(c_problem.size()) ||
        !c_problem[static_cast<size_t>(_id)]) {
        eng::Log::Error("S_Problem: f_ActivProblem: ERROR : no fault " + std::to_string(_id) +
                        " in a set of " + std::to_string(c_problem.size()));
        return;
    }
    c_problem[static_cast<size_t>(_id)]->f_ActivProblem(true);
}

bool S_Problem::f_CheckProblem() const {
    for (const C_Problem* problem : c_problem) {
        if (problem && !problem->m_work) return false;
    }
    return true;
}

eng::Vec2 S_Problem::f_GetPosProblem() const {
    for (const C_Problem* problem : c_problem) {
        if (problem && !problem->m_work) return problem->transform().position().xy();
    }
    return {0, -2};
}

}  // namespace game

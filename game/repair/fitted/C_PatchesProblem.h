#pragma once

#include "game/repair/base/C_Problem.h"

namespace game {

// A hole in the garage body, covered by the patch of the same m_id.
class C_PatchesProblem : public C_Problem {
public:
    int m_id = 0;  // the patch that fits; also its index in the car's set

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("m_id", &C_PatchesProblem::m_id);
    }

    void f_ActivProblem(bool _activ) override { f_ActivUnfixed(_activ); }
    // Does patch _id fit?
    bool f_Work(int _id) const { return _id == m_id; }
    // Covered: fixed and hidden.
    bool f_Work() override;
};

}  // namespace game

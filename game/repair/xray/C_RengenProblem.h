#pragma once

#include "engine/core/Transform.h"
#include "game/repair/base/C_Problem.h"

namespace game {

// A place where the scanners' hidden fault can be: while shown its marker
// pulses once a second. Found under the scanner's window, it is what the
// scanner dwells on; it is never fixed itself, the close-up is the repair.
class C_RengenProblem : public C_Problem {
public:
    eng::Transform* mt_trans = nullptr;  // the pulsing marker

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("mt_trans", &C_RengenProblem::mt_trans);
    }

    // Shown and pulsing, or stopped and hidden.
    void f_ActivProblem(bool _activ) override;
    // Answers true.
    bool f_Work() override { return true; }

protected:
    void OnCreate() override;
};

}  // namespace game

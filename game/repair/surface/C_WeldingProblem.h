#pragma once

#include "engine/core/Transform.h"
#include "game/repair/base/A_FadeProblem.h"

namespace game {

// A crack. It shrinks away while the welder works it (4 s of work): mt_trans,
// drawn at scale 1 when whole, loses the speed from its scale each second.
class C_WeldingProblem : public A_FadeProblem {
public:
    eng::Transform* mt_trans = nullptr;  // its own transform when not set

    C_WeldingProblem() : A_FadeProblem(0.2f, 0.2f) {}

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FadeProblem::Fields(f);
        f.Add("mt_trans", &C_WeldingProblem::mt_trans);
    }

    // Unfixed, hidden, whole again.
    void f_Init() override;

protected:
    void OnCreate() override;
    bool f_Advance(float _amount) override;
};

}  // namespace game

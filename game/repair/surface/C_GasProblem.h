#pragma once

#include "game/repair/base/A_FadeProblem.h"

namespace game {

// The empty tank. It fills while the fuel nozzle pours into it (5 s of work);
// it is full once m_time has passed m_done.
class C_GasProblem : public A_FadeProblem {
public:
    float m_time = 0;  // filling, 0 to past m_done

    C_GasProblem() : A_FadeProblem(0.2f, 1) {}

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FadeProblem::Fields(f);
    }

    // Unfixed, hidden, empty.
    void f_Init() override;

protected:
    bool f_Advance(float _amount) override;
};

}  // namespace game

/*
 * Adds up the work poured in and reports full strictly past m_done.
 */
#include "game/repair/surface/C_GasProblem.h"

namespace game {

void C_GasProblem::f_Init() {
    A_FadeProblem::f_Init();
    m_time = 0;
}

bool C_GasProblem::f_Advance(float _amount) {
    m_time += _amount;
    return m_time > m_done;
}

}  // namespace game

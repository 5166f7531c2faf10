/*
 * Resets a fault to unfixed and hidden, and lets only unfixed faults be switched.
 */
#include "game/repair/base/C_Problem.h"

#include "engine/core/GameObject.h"

namespace game {

void C_Problem::f_Init() {
    m_work = false;
    gameObject().SetActive(false);
}

void C_Problem::f_ActivUnfixed(bool _activ) {
    if (!m_work) gameObject().SetActive(_activ);
}

}  // namespace game

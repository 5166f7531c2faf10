/*
 * Records that a patch has landed, then switches the hole's object off.
 */
#include "game/repair/fitted/C_PatchesProblem.h"

#include "engine/core/GameObject.h"

namespace game {

bool C_PatchesProblem::f_Work() {
    m_work = true;
    gameObject().SetActive(false);
    return false;
}

}  // namespace game

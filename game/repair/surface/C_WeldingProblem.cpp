/*
 * Keeps the crack's progress in its x scale, from 1 down to m_done.
 */
#include "game/repair/surface/C_WeldingProblem.h"

#include "engine/core/GameObject.h"

namespace game {

void C_WeldingProblem::OnCreate() {
    A_FadeProblem::OnCreate();
    // The other methods use mt_trans unchecked, so this fallback must run before them.
    if (!mt_trans) mt_trans = &transform();
}

void C_WeldingProblem::f_Init() {
    A_FadeProblem::f_Init();
    mt_trans->SetLocalScale({1, 1, 1});
}

bool C_WeldingProblem::f_Advance(float _amount) {
    const float s = mt_trans->localScale().x - _amount;
    mt_trans->SetLocalScale({s, s, 1});
    return s <= m_done;
}

}  // namespace game

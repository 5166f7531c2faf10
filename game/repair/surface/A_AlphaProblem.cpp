/*
 * Fades a fault by lowering its own alpha and copying that to the sprite, so the fault ends even
 * without a picture.
 */
#include "game/repair/surface/A_AlphaProblem.h"

#include "game/repair/RepairSceneCheck.h"

namespace game {

void A_AlphaProblem::OnCreate() {
    A_FadeProblem::OnCreate();
    CheckRepairPart(ms_spriteRender, *this, "ms_spriteRender", "the fault cannot be seen to fade");
}

void A_AlphaProblem::f_Init() {
    A_FadeProblem::f_Init();
    m_alpha = 1;
    if (ms_spriteRender) ms_spriteRender->color = {1, 1, 1, 1};
}

float A_AlphaProblem::f_Alpha() const {
    return m_alpha;
}

bool A_AlphaProblem::f_Advance(float _amount) {
    m_alpha -= _amount;
    if (ms_spriteRender) ms_spriteRender->color = {1, 1, 1, m_alpha};
    // With m_done at 0.2, the amounts must add up to 0.8.
    return m_alpha <= m_done;
}

}  // namespace game

/*
 * Shows one place as whole, missing, blinking or fitted by means of its sprite's alpha, its object
 * and its box. Until the part is in, f_ActivProblem and f_ActivTarget switch between these looks;
 * f_Work sets m_work, after which both leave the place alone until f_Init.
 */
#include "game/repair/fitted/C_DetailTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

void C_DetailTarget::OnCreate() {
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(ms_spriteRender, *this, "C_DetailTarget.ms_spriteRender",
                    "the part is never seen in place");
}

void C_DetailTarget::f_SetAlpha(float _alpha) {
    if (ms_spriteRender) ms_spriteRender->color.a = _alpha;
}

void C_DetailTarget::f_Collider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

void C_DetailTarget::f_Init() {
    StopSequences("IEActivTarget");
    m_work = false;
    f_Collider(false);
    f_SetAlpha(1);
    gameObject().SetActive(true);
}

void C_DetailTarget::f_ActivProblem(bool _activ) {
    if (m_work) return;
    StopSequences("IEActivTarget");
    gameObject().SetActive(_activ);
    // Even when shown the sprite is transparent: the object is on, but the part looks missing.
    f_SetAlpha(0);
}

void C_DetailTarget::f_ActivTarget(bool _activ) {
    if (m_work) return;
    // Ends an earlier blink and switches the object on before a new one starts; with false it
    // hides the place again.
    f_ActivProblem(_activ);
    f_Collider(_activ);
    if (_activ) StartSequence(IEBlink(ms_spriteRender), "IEActivTarget");
}

bool C_DetailTarget::f_Work() {
    m_work = true;
    StopSequences("IEActivTarget");
    f_Collider(false);
    // The blink may have stopped at any alpha, so the part is made opaque again.
    f_SetAlpha(1);
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(transform().position().xy());
    return false;
}

}  // namespace game

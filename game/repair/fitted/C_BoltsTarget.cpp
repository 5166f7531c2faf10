/*
 * Keeps a hole's progress in two flags: m_used once a bolt is in, m_work once it is tight.
 * f_ActivTarget opens the hole for a held bolt or the wrench, and f_Work serves both, with m_used
 * deciding whether a call seats the bolt or turns it. After m_work neither has any effect until
 * f_Init.
 */
#include "game/repair/fitted/C_BoltsTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/fitted/C_Bolts.h"

namespace game {

namespace {
void Burst(const eng::Transform& _at) {
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(_at.position().xy());
}
}  // namespace

void C_BoltsTarget::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(c_bolts, *this, "C_BoltsTarget.c_bolts", "a bolt put in is never counted");
    CheckRepairPart(ms_spriteRenderer, *this, "C_BoltsTarget.ms_spriteRenderer",
                    "no bolt head is seen");
}

void C_BoltsTarget::f_Collider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

void C_BoltsTarget::f_Init() {
    StopSequences("IEActiv");
    m_step = 0;
    m_used = false;
    m_work = false;
    ac_scale = C_Variable::f_GetCurve(1, kTightScale);
    f_Collider(false);
    gameObject().SetActive(true);
    mt_trans->SetLocalRotation(eng::Quat::Identity());
    mt_trans->SetLocalScale({kTightScale, kTightScale, 1});
    if (ms_spriteRenderer) ms_spriteRenderer->color = eng::Color::White();
}

void C_BoltsTarget::f_ActivProblem(bool /*_activ*/) {
    if (!m_work && !m_used) gameObject().SetActive(false);
}

void C_BoltsTarget::f_ActivTarget(bool _activ) {
    if (m_work) return;
    StopSequences("IEActiv");
    // Only an empty hole is resized and shown or hidden. f_Init left it at 0.7, and the ghost has
    // to blink at the loose size; a bolt already in keeps the scale its tightening has reached.
    if (!m_used) {
        mt_trans->SetLocalScale({1, 1, 1});
        gameObject().SetActive(_activ);
    }
    if (C_Help* help = C_Help::mc_this) {
        help->f_SetDiactiv();
        if (_activ) help->f_SetHelp(transform().position().xy(), kHelpRadius);
    }
    if (_activ && !m_used) StartSequence(IEBlink(ms_spriteRenderer), "IEActiv");
    f_Collider(_activ);
}

bool C_BoltsTarget::f_Work() {
    if (m_work) return false;
    if (!m_used) {
        // Set before f_ActivTarget(false), which would otherwise take the hole for empty and hide
        // it; this way it just ends the blink, the help and the box.
        m_used = true;
        f_ActivTarget(false);
        if (ms_spriteRenderer) ms_spriteRenderer->color = eng::Color::White();
        f_Collider(false);
        gameObject().SetActive(true);
        Burst(transform());
        if (c_bolts) c_bolts->f_AddCount();
        return true;
    }
    // Adds one frame's share, so it must be called once a frame: at 60 frames a second about
    // 0.0067 each, some 150 calls to pass 1. The call that passes 1 still answers true; the next
    // answers false.
    m_step += kTightenSpeed * eng::Time::deltaTime();
    if (m_step > 1) {
        f_Collider(false);
        Burst(transform());
        m_work = true;
    }
    const float c = ac_scale.Evaluate(m_step);
    mt_trans->SetLocalScale({c, c, 1});
    return true;
}

}  // namespace game

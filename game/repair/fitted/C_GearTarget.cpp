/*
 * Switches an axle between three looks using two sprites and a box: empty, ghost, and gear on.
 * f_ActivTarget moves between the first two, f_Work enters the third, and m_work then keeps
 * f_ActivTarget from changing anything until f_Init. The blink runs under the name IEActiv, and
 * each of these methods stops it before setting the sprites itself.
 */
#include "game/repair/fitted/C_GearTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
void Show(eng::SpriteRenderer* _renderer, bool _on) {
    if (_renderer) _renderer->SetEnabled(_on);
}
void Alpha(eng::SpriteRenderer* _renderer, float _alpha) {
    if (_renderer) _renderer->color.a = _alpha;
}
}  // namespace

void C_GearTarget::OnCreate() {
    // The fallbacks are filled in first, so the check below complains only when the object has no
    // box of its own either.
    if (!mt_parent) mt_parent = &transform();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(mc_collider && gameObject().CompareTag("Problem"), *this,
                    "C_GearTarget.mc_collider",
                    "no gear can be put on it (a box tagged 'Problem' is needed)");
    CheckRepairPart(ms_spriteRenderTarget, *this, "C_GearTarget.ms_spriteRenderTarget",
                    "no gear is seen on it");
}

void C_GearTarget::f_Collider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

void C_GearTarget::f_Init() {
    StopSequences("IEActiv");
    m_work = false;
    f_Collider(false);
    Show(ms_spriteRender, true);
    Show(ms_spriteRenderTarget, false);
    Alpha(ms_spriteRenderTarget, 0);
}

void C_GearTarget::f_ActivTarget(bool _activ) {
    if (m_work) return;
    StopSequences("IEActiv");
    Show(ms_spriteRenderTarget, _activ);
    Show(ms_spriteRender, !_activ);
    // Alpha goes to 0 both ways, so a stopped blink leaves no half-lit value behind.
    Alpha(ms_spriteRenderTarget, 0);
    if (_activ && gameObject().activeInHierarchy())
        StartSequence(IEBlink(ms_spriteRenderTarget), "IEActiv");
    f_Collider(_activ);
}

void C_GearTarget::f_Work() {
    StopSequences("IEActiv");
    m_work = true;
    f_Collider(false);
    Show(ms_spriteRender, false);
    Show(ms_spriteRenderTarget, true);
    Alpha(ms_spriteRenderTarget, 1);
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(transform().position().xy());
}

void C_GearTarget::f_Turn(float _dt) {
    // A speed of 90 with a frame of 0.02 s adds 1.8 degrees; a negative speed turns it the other
    // way.
    if (mt_parent) mt_parent->SetLocalEulerZ(mt_parent->localEulerZ() + m_speed * _dt);
}

}  // namespace game

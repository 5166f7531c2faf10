/*
 * Moves one wire socket between off, waiting and connected. f_ActivTarget keeps picture, collider
 * and blink in step for the first two; f_Used goes through off and then shows the wire again
 * without the collider, so a connected socket takes no second drop.
 */
#include "game/repair/transmission/C_WireTransmissionTarget.h"

#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

void C_WireTransmissionTarget::OnCreate() {
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(mc_collider && gameObject().CompareTag("Problem"), *this,
                    "C_WireTransmissionTarget.mc_collider",
                    "no wire end can be dropped here (a box tagged 'Problem' is needed)");
    CheckRepairPart(mg_wire, *this, "C_WireTransmissionTarget.mg_wire", "no wire is seen here");
    CheckRepairPart(ms_spriteRenderer, *this, "C_WireTransmissionTarget.ms_spriteRenderer",
                    "the socket does not glow");
}

void C_WireTransmissionTarget::f_SetAlpha(float _alpha) {
    if (ms_spriteRenderer) ms_spriteRenderer->color.a = _alpha;
}

void C_WireTransmissionTarget::f_ActivTarget(bool _activ) {
    // Stopped first, so that a blink still running cannot overwrite the alpha set below and a
    // repeated call does not leave two running.
    StopSequences("IEActiv");
    if (mg_wire) mg_wire->SetActive(_activ);
    if (mc_collider) mc_collider->SetEnabled(_activ);
    f_SetAlpha(0);
    if (_activ) StartSequence(IEBlink(ms_spriteRenderer), "IEActiv");
}

void C_WireTransmissionTarget::f_Used() {
    // Must come first: it also hides the wire and zeroes the alpha, which the lines below set
    // again.
    f_ActivTarget(false);
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    if (mg_wire) mg_wire->SetActive(true);
    f_SetAlpha(1);
}

}  // namespace game

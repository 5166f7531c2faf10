/*
 * Drives two particle emissions and a sound from one work flag; an unset particle system leaves
 * its emission pointer null and is skipped.
 */
#include "game/repair/surface/C_Welding.h"

#include "game/core/C_Sound.h"
#include "game/repair/RepairSceneCheck.h"

namespace game {

void C_Welding::OnCreate() {
    A_HoverInstrument::OnCreate();
    CheckRepairPart(mp_light, *this, "C_Welding.mp_light", "no glow");
    CheckRepairPart(mp_star, *this, "C_Welding.mp_star", "no sparks");
}

void C_Welding::f_Init() {
    A_HoverInstrument::f_Init();
    // Both pointers are needed by f_WorkParticle(false) below, which could not switch the
    // emissions off without them.
    mp_lightEmission = mp_light ? &mp_light->emission : nullptr;
    mp_starEmission = mp_star ? &mp_star->emission : nullptr;
    f_WorkParticle(false);
}

void C_Welding::f_Help(bool /*_activ*/) {}

void C_Welding::f_WorkParticle(bool _activ) {
    if (mp_lightEmission) mp_lightEmission->enabled = _activ;
    if (mp_starEmission) mp_starEmission->enabled = _activ;
    f_WorkSound(_activ, C_Sound::kOtherWelding);
}

}  // namespace game

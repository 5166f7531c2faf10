/*
 * Switches the foam, the scrubbing motion and the sound together in f_WorkParticle, so they start
 * and stop as one.
 */
#include "game/repair/surface/C_Brush.h"

#include "game/core/C_Sound.h"
#include "game/repair/RepairSceneCheck.h"

namespace game {

void C_Brush::OnCreate() {
    A_HoverInstrument::OnCreate();
    CheckRepairPart(mp_particle, *this, "C_Brush.mp_particle", "no foam");
    CheckRepairPart(ma_anim, *this, "C_Brush.ma_anim", "the brush does not scrub");
}

void C_Brush::f_Init() {
    A_HoverInstrument::f_Init();
    // f_WorkParticle reaches the foam through this pointer, so f_Init must run first; without a
    // particle system it stays null.
    mp_emission = mp_particle ? &mp_particle->emission : nullptr;
    if (mp_emission) mp_emission->enabled = false;
    if (ma_anim) ma_anim->SetEnabled(false);
}

void C_Brush::f_WorkParticle(bool _activ) {
    if (ma_anim) ma_anim->SetEnabled(_activ);
    if (mp_emission) mp_emission->enabled = _activ;
    f_WorkSound(_activ, C_Sound::kOtherBrush);
}

}  // namespace game

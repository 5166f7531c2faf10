#include "game/repair/surface/C_Brush.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr int kBrushSound = 23;
}

void C_Brush::OnCreate() {
    A_HoverInstrument::OnCreate();
    const std::string name = "RepairScene: '" + gameObject().Path() + "' ";
    if (!mp_particle) eng::Log::Error(name + "C_Brush.mp_particle is not set: no foam");
    if (!ma_anim) eng::Log::Error(name + "C_Brush.ma_anim is not set: the brush does not scrub");
}

void C_Brush::f_Init() {
    A_HoverInstrument::f_Init();
    mp_emission = mp_particle ? &mp_particle->emission : nullptr;
    if (mp_emission) mp_emission->enabled = false;
    if (ma_anim) ma_anim->SetEnabled(false);
}

void C_Brush::f_WorkParticle(bool _activ) {
    if (ma_anim) ma_anim->SetEnabled(_activ);
    if (mp_emission) mp_emission->enabled = _activ;
    f_WorkSound(_activ, kBrushSound);
}

}  // namespace game

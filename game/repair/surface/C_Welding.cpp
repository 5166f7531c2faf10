#include "game/repair/surface/C_Welding.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr int kWeldingSound = 12;
}

void C_Welding::OnCreate() {
    A_HoverInstrument::OnCreate();
    const std::string name = "RepairScene: '" + gameObject().Path() + "' ";
    if (!mp_light) eng::Log::Error(name + "C_Welding.mp_light is not set: no glow");
    if (!mp_star) eng::Log::Error(name + "C_Welding.mp_star is not set: no sparks");
}

void C_Welding::f_Init() {
    A_HoverInstrument::f_Init();
    mp_lightEmission = mp_light ? &mp_light->emission : nullptr;
    mp_starEmission = mp_star ? &mp_star->emission : nullptr;
    f_WorkParticle(false);
}

void C_Welding::f_Help(bool /*_activ*/) {}

void C_Welding::f_WorkParticle(bool _activ) {
    if (mp_lightEmission) mp_lightEmission->enabled = _activ;
    if (mp_starEmission) mp_starEmission->enabled = _activ;
    f_WorkSound(_activ, kWeldingSound);
}

}  // namespace game

/*
 * Switches the spray's emission and its sound together as work starts and stops. f_Init derives
 * mp_emission and mp_main from mp_particle, so it has to run before f_Activ can tint the spray or
 * f_WorkParticle can switch it.
 */
#include "game/repair/surface/C_Spray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/repair/RepairSceneCheck.h"

namespace game {

void C_Spray::OnCreate() {
    A_HoverInstrument::OnCreate();
    CheckRepairPart(mp_particle, *this, "C_Spray.mp_particle", "no spray");
}

void C_Spray::f_Init() {
    A_HoverInstrument::f_Init();
    // Points into the particle system, so it is valid only while that lives. Set before the call
    // below, which would otherwise leave the emission as it was.
    mp_emission = mp_particle ? &mp_particle->emission : nullptr;
    mp_main = mp_particle;
    f_WorkParticle(false);
}

C_Instrument* C_Spray::f_Activ(int _idInstrument) {
    if (e_enum == E_Game::garage) {
        const C_CarController* cars = C_CarController::mc_this;
        if (cars && cars->c_usedCar) {
            const eng::Color color = cars->c_usedCar->mc_startColor;
            if (ms_color) ms_color->color = color;
            if (mp_main) mp_main->startColor = color;
        } else {
            eng::Log::Error("C_Spray: f_Activ: ERROR : no car is shown; '" + gameObject().Path() +
                            "' keeps its colour");
        }
    }
    return A_HoverInstrument::f_Activ(_idInstrument);
}

void C_Spray::f_WorkParticle(bool _activ) {
    if (mp_emission) mp_emission->enabled = _activ;
    f_WorkSound(_activ, C_Sound::kOtherSpray);
}

}  // namespace game

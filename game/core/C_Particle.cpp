/*
 * Keeps one effect object hidden until a burst is asked for, then moves it, shows it and plays the
 * particle sound. The first instance initialised becomes the shared one.
 */
#include "game/core/C_Particle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Sound.h"
#include "game/core/WithThis.h"

namespace game {

void C_Particle::f_Init() {
    if (!mc_this) mc_this = this;
    if (mt_trans) mt_trans->gameObject().SetActive(false);
}

void C_Particle::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_Particle::f_SetParticle(eng::Vec2 _pos) {
    if (!mt_trans) {
        eng::Log::Error("C_Particle: f_SetParticle: ERROR : no effect object (mt_trans)");
        return;
    }
    // Hidden and shown again so that a running burst restarts at the new place.
    mt_trans->gameObject().SetActive(false);
    // Only x and y follow the target; the effect keeps its own depth.
    mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
    mt_trans->gameObject().SetActive(true);
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherParticle, true); });
}

}  // namespace game

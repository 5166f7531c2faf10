#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_WeldingProblem.h"

namespace game {

// The welder closes cracks: on a crack it glows, sparks and buzzes while the
// crack shrinks away. It never shows the help hand.
class C_Welding : public A_HoverInstrument<C_WeldingProblem> {
public:
    eng::ParticleSystem* mp_light = nullptr;  // the glow
    eng::ParticleSystem* mp_star = nullptr;   // the sparks
    eng::ParticleEmission* mp_lightEmission = nullptr;
    eng::ParticleEmission* mp_starEmission = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("mp_light", &C_Welding::mp_light).Add("mp_star", &C_Welding::mp_star);
    }

    // The base reset; glow and sparks off.
    void f_Init() override;
    void f_Help(bool _activ) override;
    // Glow, sparks and buzz on or off.
    void f_WorkParticle(bool _activ) override;

protected:
    void OnCreate() override;
};

}  // namespace game

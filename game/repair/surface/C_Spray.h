#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_TintingProblem.h"

namespace game {

// The spray can paints over damaged paint (garage) and corrosion
// (underbody): on the fault it sprays and hisses while the fault fades. In
// the garage it takes the car's factory colour each time it comes in.
class C_Spray : public A_HoverInstrument<C_TintingProblem> {
public:
    eng::SpriteRenderer* ms_color = nullptr;     // the colour band on the can
    eng::ParticleSystem* mp_particle = nullptr;  // the spray
    eng::ParticleEmission* mp_emission = nullptr;
    eng::ParticleSystem* mp_main = nullptr;  // the spray's start colour

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("ms_color", &C_Spray::ms_color).Add("mp_particle", &C_Spray::mp_particle);
    }

    // The base reset; the spray off.
    void f_Init() override;
    // In the garage the can and its spray take the car's colour first.
    C_Instrument* f_Activ(int _idInstrument) override;

protected:
    void OnCreate() override;
    void f_WorkParticle(bool _activ) override;
};

}  // namespace game

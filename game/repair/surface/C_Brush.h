#pragma once

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_SpongeProblem.h"

namespace game {

// The brush scrubs grime away: on the grime it scrubs back and forth, foams
// and sounds while the grime fades.
class C_Brush : public A_HoverInstrument<C_SpongeProblem> {
public:
    eng::ParticleSystem* mp_particle = nullptr;  // the foam
    eng::ParticleEmission* mp_emission = nullptr;
    eng::Animator* ma_anim = nullptr;  // the scrubbing motion

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("mp_particle", &C_Brush::mp_particle).Add("ma_anim", &C_Brush::ma_anim);
    }

    // The base reset; foam and scrubbing off.
    void f_Init() override;

protected:
    void OnCreate() override;
    void f_WorkParticle(bool _activ) override;
};

}  // namespace game

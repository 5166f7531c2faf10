#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_GasProblem.h"

namespace game {

// The fuel nozzle fills the empty tank: held, its petrol stream runs; over
// the tank it gurgles and drips while the gauge's needle sweeps from empty to
// full over the 5 s the tank takes.
class C_Gas : public A_HoverInstrument<C_GasProblem> {
public:
    eng::Transform* mt_petrol = nullptr;  // the petrol stream
    eng::Transform* mt_arrow = nullptr;   // the fuel gauge's needle
    eng::ParticleSystem* mp_particle = nullptr;
    eng::ParticleEmission* mp_emission = nullptr;
    float m_arrowRotate = 1;    // the needle's turn value: 1 empty, -1 full
    float m_arrowSpeed = 0.4f;  // needle value per second over the tank
    // From the first empty tank to where the help hand points.
    eng::Vec2 m_helpOffset{0.05f, 0};

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("mt_petrol", &C_Gas::mt_petrol)
            .Add("mt_arrow", &C_Gas::mt_arrow)
            .Add("mp_particle", &C_Gas::mp_particle)
            .Add("m_arrowSpeed", &C_Gas::m_arrowSpeed)
            .Add("m_helpOffset", &C_Gas::m_helpOffset);
    }

    // The base reset; needle at empty, no stream, no drips.
    void f_Init() override;
    C_Instrument* f_Activ(int _idInstrument) override;
    // The base pick-up; the stream grows.
    void f_Down(eng::Vec2 _clik) override;
    // The base let-go; the stream shrinks.
    void f_Up() override;
    // At the first empty tank, shifted by m_helpOffset; nothing when it is full.
    void f_Help(bool _activ) override;

protected:
    void OnCreate() override;
    void f_WorkParticle(bool _activ) override;
    // The needle moves on towards full; it stops at its last value above -1.
    void f_WorkStep() override;

private:
    // The stream grows in (true) or shrinks away (false) in 0.2 s.
    eng::Sequence IEActivPetrol(bool _activ);
    void f_StartPetrol(bool _activ);
    void f_SetArrow();
};

}  // namespace game

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/LookRandom.h"

#include <vector>

namespace game {

class C_OilCap;
class C_OilProblem;

// The motor's oil can: held over the engine's open filler it tilts and pours
// until the engine is full (the gauge beside the filler shows the level);
// then the can leaves and its cap comes, to be put back on the opening. The
// oil is drawn in one of the editor's colours at every level switch.
class C_Oil : public C_Instrument {
public:
    C_OilCap* c_oilCap = nullptr;
    C_OilProblem* c_oilProblem = nullptr;        // the filler
    eng::SpriteRenderer* ms_oilColor = nullptr;  // the oil seen in the can
    std::vector<eng::Color> mc_color;            // the oil colours
    eng::ParticleSystem* mp_particle = nullptr;  // the pouring oil
    eng::ParticleEmission* mp_emmission = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("c_oilCap", &C_Oil::c_oilCap)
            .Add("c_oilProblem", &C_Oil::c_oilProblem)
            .Add("ms_oilColor", &C_Oil::ms_oilColor)
            .Add("mc_color", &C_Oil::mc_color)
            .Add("mp_particle", &C_Oil::mp_particle);
    }

    // The base reset; a new oil colour for the can, its cap and the filler.
    void f_Init() override;
    // The filler is opened, then shown or hidden as usual.
    void f_ActivProblem(bool _activ) override;
    // Comes out as the can, or as the cap once the engine is full.
    C_Instrument* f_Activ(int _idInstrument) override;
    // Take sound, the gauge and the help at the opening, the can tilts.
    void f_Down(eng::Vec2 _clik) override;
    // Pours while over the opening.
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Over the open filler: help off, a frame of pouring, whose answer it passes on.
    bool f_Ray() override;
    // Home: with the engine full the can leaves and the cap comes; else the bounce.
    eng::Sequence IEReturn() override;
    // The can shrinks away, taking a shown cap with it. A can that leaves at
    // full size stays active at zero size, so that the bar's put-away runs
    // this again and takes the cap away too.
    eng::Sequence IEDiactiv() override;
    // The cap is on: help off, the slot reported.
    void f_DoneWork();

protected:
    void OnCreate() override;

private:
    // The can tilts to pour (true) or back upright.
    eng::Sequence IERotate(bool _activ);
    void f_StartRotate(bool _activ);
    void f_Emission(bool _activ);
    eng::Color f_DrawColor();
    LookRandom m_look;
};

}  // namespace game

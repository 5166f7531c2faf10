#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Instrument.h"

namespace game {

class C_TransmissionProblem;

// The salon's transmission, a tool that stays where the part belongs in the
// interior. While the bar offers it the part is missing; chosen, the help
// hand points at its place, and a tap there fades into a close-up of the
// gearbox (C_TransmissionProblem). When the close-up is done the screen fades
// back, the part is in place and the slot is finished.
class C_Transmission : public C_Instrument {
public:
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;  // the part in the interior
    eng::GameObject* mg_audio = nullptr;               // off once the close-up opens
    eng::GameObject* mg_bg = nullptr;                  // the close-up
    C_TransmissionProblem* c_problem = nullptr;        // the close-up's work
    bool m_done = false;                               // repaired, until the next level switch

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("ms_spriteRenderer", &C_Transmission::ms_spriteRenderer)
            .Add("mg_audio", &C_Transmission::mg_audio)
            .Add("mg_bg", &C_Transmission::mg_bg)
            .Add("c_problem", &C_Transmission::c_problem);
    }

    // Not repaired, the part in place, the close-up closed; the tool stays shown.
    void f_Init() override;
    // Unless repaired: the part missing, nothing to tap, no help, no close-up.
    void f_ActivProblem(bool _activ) override;
    // No fly-in: the place can be tapped and the help hand points at it.
    C_Instrument* f_Activ(int _idInstrument) override;
    // The tap on the place: the close-up fades in.
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2) override {}
    void f_Up() override {}
    bool f_Ray() override { return false; }
    eng::Sequence IEDiactiv() override;

    // At black: the close-up opens and its work starts.
    void f_ActivBG();
    // The close-up is done: the part in place, and a fade back to report it.
    void f_DoneBG();
    // At black: the close-up closes and the slot is finished.
    void f_Done();

protected:
    void OnCreate() override;

private:
    void f_SetBG(bool _activ);
    void f_SetPart(bool _activ);
    // Through the game fader; at once (logged) when there is none.
    void f_Fade(void (C_Transmission::*_atBlack)());
};

}  // namespace game

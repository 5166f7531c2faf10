/*
 * Carries the transmission repair from the tap in the interior to the close-up and back. f_Activ
 * arms the place, f_Down fades to f_ActivBG, and that starts the work in C_TransmissionProblem.
 * The work ends by calling f_DoneBG, which fades to f_Done, where the slot is reported to the tool
 * controller. m_done separates a repaired part from a missing one until f_Init clears it.
 */
#include "game/repair/transmission/C_Transmission.h"

#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/transmission/C_TransmissionProblem.h"

namespace game {

void C_Transmission::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(ms_spriteRenderer, *this, "C_Transmission.ms_spriteRenderer",
                    "the part is not seen");
    CheckRepairPart(mg_bg, *this, "C_Transmission.mg_bg", "no close-up is seen");
    CheckRepairPart(c_problem, *this, "C_Transmission.c_problem",
                    "the close-up has no work and the tool is finished as soon as it is tapped");
}

void C_Transmission::f_SetBG(bool _activ) {
    if (mg_bg) mg_bg->SetActive(_activ);
}

void C_Transmission::f_SetPart(bool _activ) {
    if (ms_spriteRenderer) ms_spriteRenderer->SetEnabled(_activ);
}

void C_Transmission::f_Fade(void (C_Transmission::*_atBlack)()) {
    // The base fader takes a callable, so the member pointer is wrapped together with this object.
    C_Instrument::f_Fade([this, _atBlack] { (this->*_atBlack)(); });
}

void C_Transmission::f_Init() {
    f_InitProblem();
    if (c_problem) c_problem->f_Init();
    f_SetBG(false);
    f_SetPart(true);
    f_OffOnCollider(false);
    m_done = false;
}

void C_Transmission::f_ActivProblem(bool /*_activ*/) {
    // The argument is ignored: whether the bar returns or another tool is chosen, an unrepaired
    // part is missing. A repaired one must stay visible, hence the early return.
    if (m_done) return;
    WithThis<C_Help>([&](C_Help& help) { help.f_SetDiactiv(); });
    f_SetBG(false);
    f_SetPart(false);
    f_OffOnCollider(false);
}

C_Instrument* C_Transmission::f_Activ(int _idInstrument) {
    // The slot number is kept for the report in f_Done.
    m_idInstrument = _idInstrument;
    f_OffOnCollider(true);
    WithThis<C_Help>(
        [&](C_Help& help) { help.f_SetHelp(mt_trans->position().xy(), m_helpRadius); });
    return this;
}

void C_Transmission::f_Down(eng::Vec2 /*_clik*/) {
    WithThis<C_Help>([&](C_Help& help) { help.f_SetDiactiv(); });
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(mt_trans->position().xy()); });
    f_OffOnCollider(false);
    // Nothing may be pressed while the screen fades: the back button would
    // put the tool away and the close-up would still open over the bar.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    f_Fade(&C_Transmission::f_ActivBG);
}

void C_Transmission::f_ActivBG() {
    if (mg_audio) mg_audio->SetActive(false);
    f_SetBG(true);
    if (c_problem) {
        c_problem->f_ActivProblem(true);
    } else {
        // Without any work the close-up counts as done at once, so the player is not left in it.
        f_DoneBG();
    }
}

void C_Transmission::f_DoneBG() {
    // Set before the fade, so an f_ActivProblem call during it can no longer take the part away.
    m_done = true;
    f_SetPart(true);
    f_OffOnCollider(false);
    f_Fade(&C_Transmission::f_Done);
}

void C_Transmission::f_Done() {
    // The close-up is removed at black, so the change to the interior is not seen.
    f_SetBG(false);
    if (C_InstrumentController* controller = C_InstrumentController::mc_this) {
        controller->f_DoneWorkInstrument(m_idInstrument);
    } else {
        eng::Log::Error("C_Transmission: f_Done: ERROR : no tool controller to report '" +
                        gameObject().Path() + "' to");
        // The gate was closed before the fade, and with no controller to report to it is opened
        // here.
        WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
    }
}

eng::Sequence C_Transmission::IEDiactiv() {
    // There is no way out to animate, so closing the close-up and one frame are enough for the
    // caller that awaits this.
    f_SetBG(false);
    co_await eng::WaitFrame{};
}

}  // namespace game

/*
 * Runs the repair of one drawn light fitting from the first spark to the finished slot. f_Init
 * forgets the draw, f_ActivProblem makes it and f_Activ lets the fitting be tapped. The tap leads
 * through f_StartWork and f_DoneFader to the bulb, which answers with f_LampaDrop; f_ClikWire then
 * collects pairs until the bulb is called again, and its f_DoneWork ends in f_WinWork. m_idProblem
 * and m_done carry the state between these calls.
 */
#include "game/repair/electrics/C_Fixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/electrics/C_FixturesProblem.h"
#include "game/repair/electrics/C_LampFixtures.h"
#include "game/repair/electrics/C_Wire.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <string>

namespace game {

namespace {
void HelpOff() {
    WithThis<C_Help>([&](C_Help& help) { help.f_SetDiactiv(); });
}
}  // namespace

void C_Fixtures::OnCreate() {
    A_WireInstrument::OnCreate();
    CheckRepairPart(mg_workBG, *this, "C_Fixtures.mg_workBG", "no close-up is seen");
    CheckRepairPart(c_lamp, *this, "C_Fixtures.c_lamp",
                    "the close-up has no bulb and ends once the wires are joined");
    for (int i = 0; i < kFittings; ++i) {
        CheckRepairPart(c_fixturesProblem[static_cast<size_t>(i)], *this,
                        "C_Fixtures.c_fixturesProblem[" + std::to_string(i) + "]",
                        "when it is drawn to be broken there is nothing to repair");
    }
}

C_FixturesProblem* C_Fixtures::f_Broken() const {
    // Covers kNotDrawn as well, so callers need just one null test for a fitting not drawn and one
    // not set.
    if (m_idProblem < 0 || m_idProblem >= kFittings) return nullptr;
    return c_fixturesProblem[static_cast<size_t>(m_idProblem)];
}

void C_Fixtures::f_SetAudio(bool _activ) {
    // A scene sound plays past the player's sound switch, so the switch is asked here.
    if (mg_audio) mg_audio->SetActive(_activ && C_Sound::m_isSound);
}

void C_Fixtures::f_Init() {
    m_done = false;
    f_SetAudio(false);
    gameObject().SetActive(false);
    m_idProblem = kNotDrawn;
    for (C_FixturesProblem* fitting : c_fixturesProblem) {
        if (fitting) fitting->f_Init(false);
    }
    f_OffOnCollider(false);
    f_InitWorkBG();
}

void C_Fixtures::f_InitWorkBG() {
    f_InitWires();
    if (mg_workBG) mg_workBG->SetActive(false);
    if (c_lamp) c_lamp->f_Init();
}

void C_Fixtures::f_ActivProblem(bool _activ) {
    // Drawn when first shown after a level switch rather than at the switch,
    // so that the draws of the levels before the salon do not depend on it.
    if (m_idProblem == kNotDrawn) m_idProblem = engine().random().Range(0, kFittings);
    C_FixturesProblem* broken = f_Broken();
    // After a repair this is skipped, so the fitting stays whole as f_WinWork left it.
    if (!m_done) {
        f_SetAudio(true);
        if (broken) broken->f_Init(true);
    }
    // Progress in the close-up is dropped each time: with two pairs joined, the work starts again
    // from none.
    f_InitWorkBG();
    HelpOff();
    gameObject().SetActive(_activ);
    // Broken but not yet open to taps; f_Activ allows them once the tool is chosen.
    if (broken) broken->f_ActivProblem(false);
}

C_Instrument* C_Fixtures::f_Activ(int _idInstrument) {
    f_SetAudio(true);
    m_idInstrument = _idInstrument;
    // Without the drawn fitting (logged at load) there is nothing to tap; the
    // back button still leaves.
    if (C_FixturesProblem* broken = f_Broken()) {
        WithThis<C_Help>([&](C_Help& help) {
            help.f_SetHelp(broken->transform().position().xy(), m_helpRadius);
        });
        broken->f_ActivProblem(true);
    }
    return this;
}

void C_Fixtures::f_StartWork() {
    HelpOff();
    f_FadeWhileOut([this] { f_DoneFader(); });
}

void C_Fixtures::f_DoneFader() {
    if (mg_workBG) mg_workBG->SetActive(true);
    f_SetAudio(false);
    if (c_lamp) {
        c_lamp->f_ActivLamp();
    } else {
        // Without a bulb nothing would report the drop, so the wires are freed directly.
        f_LampaDrop();
    }
}

void C_Fixtures::f_LampaDrop() {
    // Forgetting the first end makes the next tap start a new pair.
    c_usedWire = nullptr;
    f_ActivWires();
}

void C_Fixtures::f_ClikWire(C_Wire* _wire) {
    if (!_wire) return;
    if (!c_usedWire) {
        c_usedWire = _wire;
        return;
    }
    // The join must run before the count, which reads the picture it shows. A wrong pair and a
    // right one that is not the last both fall through to f_LampaDrop: after joining pair 0 alone
    // the count is 1, and the remaining ends pop again.
    if (f_JoinPair(*c_usedWire, *_wire) && f_CountJoined() == kPairs) {
        c_usedWire = nullptr;
        if (c_lamp) {
            c_lamp->f_ActivWorkLamp();
        } else {
            f_DoneWork();
        }
        return;
    }
    f_LampaDrop();
}

void C_Fixtures::f_DoneWork() {
    HelpOff();
    f_FadeWhileOut([this] { f_WinWork(); });
}

void C_Fixtures::f_WinWork() {
    // Set so that a later f_ActivProblem does not break the fitting again.
    m_done = true;
    if (C_FixturesProblem* broken = f_Broken()) broken->f_Init(false);
    if (mg_workBG) mg_workBG->SetActive(false);
    f_ReportDone();
}

eng::Sequence C_Fixtures::IEDiactiv() {
    // The close-up is hidden before the wait, so leaving halfway does not keep it on screen.
    if (mg_workBG) mg_workBG->SetActive(false);
    co_await eng::WaitFrame{};
}

}  // namespace game

#include "game/repair/toolbar/C_ButtonInstrument.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IERefuse.h"
#include "game/core/WithThis.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"

namespace game {

void C_ButtonInstrument::Fields(eng::FieldSet<C_ButtonInstrument>& f) {
    C_Touch::Fields(f);
    f.Add("e_enumInstrument", &C_ButtonInstrument::e_enumInstrument)
        .Add("e_enumGame", &C_ButtonInstrument::e_enumGame);
}

void C_ButtonInstrument::f_Down(eng::Vec2 /*_clik*/) {
    StartSequence(IEClik(), "IEClik");
}

void C_ButtonInstrument::f_Refused() {
    // Degrees a refused tool button rocks by.
    constexpr float kRefuseDegrees = 12;
    if (m_refuse.IsRunning() || !gameObject().activeInHierarchy()) return;
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(C_Sound::kClikRefuse); });
    m_refuse = StartSequence(IEWiggle(mt_trans, kRefuseDegrees), "IERefuse");
}

eng::Sequence C_ButtonInstrument::IEClik() {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(C_Sound::kClikChoiseInstrument); });
    eng::SequenceHandle press = f_AnimOffCollider(
        *this, "IEClik", 3, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 0.9f, 1, 0.5f)));
    co_await press;
    // On before the hand-over: the bar then hides this button, and its shrink
    // switches the collider off again.
    f_OffOnCollider(true);
    if (C_ButtonInstrumentController* buttons = C_ButtonInstrumentController::mc_this) {
        buttons->f_Clik(e_enumInstrument, e_enumGame);
    } else if (C_UI::mc_this) {
        C_UI::mc_this->m_clik = true;  // nobody to hand the tool to: never leave the gate shut
    }
}

}  // namespace game

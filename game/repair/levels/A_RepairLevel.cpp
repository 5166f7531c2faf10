#include "game/repair/levels/A_RepairLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

namespace {}  // namespace

A_Level* A_RepairLevel::f_StartRepair() {
    m_workInstrument = 0;
    m_finished = false;
    // Music 1 to 4 are the four garage tunes.
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_BG(C_Sound::f_GarageMusic(engine().random())); });
    gameObject().SetActive(true);
    if (C_InstrumentController* tools = C_InstrumentController::mc_this) {
        tools->f_StartGame(static_cast<int>(f_GetGame()));
    } else {
        eng::Log::Error("A_RepairLevel: f_ActivLevel: ERROR : no tool controller in '" +
                        gameObject().Path() + "'");
    }
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

void A_RepairLevel::f_OpenLevel() {
    C_UI* ui = C_UI::mc_this;
    if (!ui) return;
    ui->f_ActivButton(true, C_UI::kSlotBackMeny);
    ui->m_clik = true;
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    if (!m_finished && (!tools || tools->f_SlotCount() == 0)) {
        // No tool to offer (logged at load): the level cannot be played, so it
        // is skipped rather than left without a way on.
        eng::Log::Error("A_RepairLevel: IEActivLevel: ERROR : '" + gameObject().Path() +
                        "' has no tools; going on to level " + std::to_string(f_NextLevel()));
        f_Finish();
    }
}

void A_RepairLevel::f_CloseGate() {
    // The entry may follow a tool's report, which leaves the gate open: a
    // button pressed while the bar still comes in would take a tool while the
    // rest of the bar and backMeny still pop in after it.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
}

eng::Sequence A_RepairLevel::IEActivLevel() {
    f_CloseGate();
    if (C_InstrumentController* tools = C_InstrumentController::mc_this) {
        eng::SequenceHandle bar = tools->f_StartActivButton();
        co_await bar;
    }
    f_OpenLevel();
}

eng::Sequence A_RepairLevel::IEDiactivLevel() {
    m_finished = true;
    if (C_InstrumentController* tools = C_InstrumentController::mc_this) tools->f_DiactivButton();
    if (C_UI* ui = C_UI::mc_this) {
        ui->f_ActivButton(false, C_UI::kSlotBackMeny);
        ui->f_ActivButton(false, C_UI::kSlotBackGarage);
    }
    co_await eng::WaitFrame{};
}

void A_RepairLevel::f_ReturnInstrument(bool _done) {
    if (m_finished) {
        // backGarage still shows while the last tool flies home, and a late
        // report may come during the leave: the switch is asked for once.
        eng::Log::Info("A_RepairLevel: f_ReturnInstrument: '" + gameObject().Path() +
                       "' is finished; ignored");
        return;
    }
    if (_done) ++m_workInstrument;
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    const int needed = tools ? tools->f_SlotCount() : C_InstrumentController::kSlotCount;
    if (m_workInstrument < needed) {
        WithThis<C_UI>([&](C_UI& ui) { ui.f_ActivButton(false, C_UI::kSlotBackGarage); });
        StopSequences("IEActivLevel");
        StartSequence(IEActivLevel(), "IEActivLevel");
        return;
    }
    f_Finish();
}

void A_RepairLevel::f_Finish() {
    m_finished = true;
    f_OnFinished();
    if (C_GameMananger* manager = C_GameMananger::mc_this) {
        manager->f_ChoiseLevel(f_NextLevel());
    } else {
        eng::Log::Error("A_RepairLevel: f_ReturnInstrument: ERROR : no game manager");
    }
}

}  // namespace game

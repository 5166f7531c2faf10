/*
 * Runs the entry and exit of a level made only of buttons, a car and music: activation picks the
 * car and tune, then starts a sequence that reveals the buttons one by one.
 */
#include "game/core/C_MG_Placeholder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"

namespace game {

A_Level* C_MG_Placeholder::f_ActivLevel() {
    gameObject().SetActive(true);
    if (m_car >= 0 && C_CarController::mc_this) C_CarController::mc_this->f_ActivCar(m_car == 1);
    WithThis<C_Sound>([&](C_Sound& sound) {
        sound.f_BG(m_musicId >= 0 ? m_musicId : C_Sound::f_GarageMusic(engine().random()));
    });
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

eng::Sequence C_MG_Placeholder::IEActivLevel() {
    for (int slot : m_slots) {
        WithThis<C_UI>([&](C_UI& ui) { ui.f_ActivButton(true, slot); });
        co_await eng::WaitSeconds{0.1f};
    }
    // Set after the last wait, so with three slots a gate that was shut on entry stays shut for
    // about 0.3 seconds; with no slots there is no wait.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
}

eng::Sequence C_MG_Placeholder::IEDiactivLevel() {
    if (C_UI* ui = C_UI::mc_this) {
        for (int slot : m_slots)
            ui->f_ActivButton(false, slot);
        // Hidden even when m_slots does not list it.
        ui->f_ActivButton(false, C_UI::kSlotBackGarage);
    }
    co_await eng::WaitFrame{};
}

}  // namespace game

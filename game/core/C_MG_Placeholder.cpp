#include "game/core/C_MG_Placeholder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"

namespace game {

A_Level* C_MG_Placeholder::f_ActivLevel() {
    gameObject().SetActive(true);
    if (m_car >= 0 && C_CarController::mc_this) C_CarController::mc_this->f_ActivCar(m_car == 1);
    if (C_Sound::mc_this) {
        C_Sound::mc_this->f_BG(m_musicId >= 0 ? m_musicId : engine().random().Range(1, 5));
    }
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

eng::Sequence C_MG_Placeholder::IEActivLevel() {
    for (int slot : m_slots) {
        if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(true, slot);
        co_await eng::WaitSeconds{0.1f};
    }
    if (C_UI::mc_this) C_UI::mc_this->m_clik = true;
}

eng::Sequence C_MG_Placeholder::IEDiactivLevel() {
    if (C_UI* ui = C_UI::mc_this) {
        for (int slot : m_slots)
            ui->f_ActivButton(false, slot);
        ui->f_ActivButton(false, C_UI::kSlotBackGarage);
    }
    co_await eng::WaitFrame{};
}

}  // namespace game

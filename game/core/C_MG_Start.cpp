/*
 * Brings the garage menu in and out. Activation resets the road count and the camera, starts the
 * music and hands over to a sequence that shows the buttons in steps, with car 0 chosen between
 * them, and then opens the input gate. Leaving hides the same four buttons.
 */
#include "game/core/C_MG_Start.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"

namespace game {

A_Level* C_MG_Start::f_ActivLevel() {
    if (c_coint) c_coint->f_Init();
    WithThis<C_UI>([&](C_UI& ui) { ui.m_countRoad = 0; });
    if (eng::Camera* camera = engine().graphics().MainCamera())
        camera->transform().SetPosition({0, 0, -10});
    gameObject().SetActive(true);
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_BG(C_Sound::kMusicStart); });
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

eng::Sequence C_MG_Start::IEActivLevel() {
    C_UI* ui = C_UI::mc_this;
    if (ui) ui->f_ActivButton(true, C_UI::kSlotRate);
    if (c_coint) c_coint->f_Activ(true, true);
    co_await eng::WaitSeconds{0.1f};
    WithThis<C_CarController>([&](C_CarController& cars) { cars.f_ChoiseCar(0); });
    if (ui) {
        ui->f_ActivButton(true, C_UI::kSlotArrowLeft);
        ui->f_ActivButton(true, C_UI::kSlotArrowRight);
    }
    co_await eng::WaitSeconds{0.1f};
    if (ui) {
        ui->f_ActivButton(true, C_UI::kSlotQuit);
        // Set last, after both waits (about 0.2 seconds), so a gate that was shut on entry stays
        // shut until the car is chosen and all four buttons have been asked for.
        ui->m_clik = true;
    }
}

eng::Sequence C_MG_Start::IEDiactivLevel() {
    if (c_coint) c_coint->f_Activ(false, true);
    if (C_UI* ui = C_UI::mc_this) {
        for (int slot :
             {C_UI::kSlotQuit, C_UI::kSlotRate, C_UI::kSlotArrowLeft, C_UI::kSlotArrowRight})
            ui->f_ActivButton(false, slot);
    }
    // This co_await also makes the function a coroutine; without it there would be no Sequence to
    // return.
    co_await eng::WaitFrame{};
}

}  // namespace game

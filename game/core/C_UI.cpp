/*
 * Turns button actions into calls on the rest of the game and keeps two anchors on the left and
 * right screen edges. f_Init places the anchors and starts the buttons; Update places them again
 * when the screen size differs from the one last used. f_Clik passes an action on to the car
 * controller, the level manager, the decor level or the service center. The service center answers
 * later, through callbacks guarded by m_life, and those answers set the input gate m_clik.
 */
#include "game/core/C_UI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/cars/C_CarController.h"
#include "game/core/A_Level.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/decor/C_MG_Decor.h"
#include "service/core/ZeloCenter.h"

namespace game {

void C_UI::OnRemove() {
    // Callbacks still held by the service center capture `this`; once the token has ended they do
    // nothing.
    m_life.End();
    // Only the registered instance clears the pointer, so removing a second board leaves the first
    // one reachable.
    if (mc_this == this) mc_this = nullptr;
}

void C_UI::f_Init() {
    if (!mc_this) mc_this = this;
    f_PlaceAnchors();
    for (C_Button* button : c_button) {
        if (button) button->f_Init();
    }
}

void C_UI::Update() {
    // The width stays 0 until a placement has found a camera, so a missing camera is logged once
    // by f_Init and not on every frame.
    if (m_placedWidth == 0) return;  // not placed yet
    const eng::Screen& screen = engine().screen();
    if (screen.width != m_placedWidth || screen.height != m_placedHeight) f_PlaceAnchors();
}

void C_UI::f_PlaceAnchors() {
    eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera) {
        eng::Log::Error("C_UI: f_Init: ERROR : no main camera; the anchors stay where they are");
        return;
    }
    const eng::Screen& screen = engine().screen();
    // Only x follows the screen edge; y becomes 0 and z is kept.
    auto place = [](eng::Transform* anchor, float x) {
        if (anchor) anchor->SetPosition({x, 0, anchor->position().z});
    };
    place(mt_leftAnchor, camera->ScreenToWorldPoint({0, 0, 0}).x);
    place(mt_rightAnchor, camera->ScreenToWorldPoint({static_cast<float>(screen.width), 0, 0}).x);
    m_placedWidth = screen.width;
    m_placedHeight = screen.height;
}

C_Button* C_UI::f_GetButton(int _idButton) const {
    if (_idButton < 0 || _idButton >= static_cast<int>(c_button.size())) return nullptr;
    return c_button[static_cast<size_t>(_idButton)];
}

void C_UI::f_ActivButton(bool _activ, int _idButton) {
    // Tested here as well as in f_GetButton so that a bad slot number is logged, while a valid but
    // empty slot is passed over in silence.
    if (_idButton < 0 || _idButton >= static_cast<int>(c_button.size())) {
        eng::Log::Error("C_UI: f_ActivButton: ERROR : no button slot " + std::to_string(_idButton));
        return;
    }
    if (C_Button* button = f_GetButton(_idButton)) button->f_Activ(_activ);
}

void C_UI::f_Clik(E_Button _enum) {
    C_GameMananger* manager = C_GameMananger::mc_this;
    C_CarController* cars = C_CarController::mc_this;
    switch (_enum) {
        case E_Button::quit:
            f_ClikQuit();
            break;
        case E_Button::rate:
            f_ClikRate();
            break;
        case E_Button::arrowChoiseLeft:
        case E_Button::arrowChoiseRight:
            if (cars) cars->f_ChoiseCar(_enum == E_Button::arrowChoiseLeft ? -1 : 1);
            m_clik = true;
            break;
        case E_Button::backMeny:
            if (manager) manager->f_ChoiseLevel(C_GameMananger::kLevelMenu);
            break;
        case E_Button::backGarage:
            if (manager && manager->a_usedLevel) manager->a_usedLevel->f_ReturnInstrument(false);
            break;
        case E_Button::start:
            ++m_countRoad;
            if (manager) manager->f_ChoiseLevel(C_GameMananger::kLevelRoad);
            break;
        case E_Button::diski:
            f_ClikDecor(0);
            break;
        case E_Button::paint:
            f_ClikDecor(1);
            break;
        case E_Button::decor:
            f_ClikDecor(2);
            break;
        case E_Button::buyCar:
            if (cars) cars->f_BayCar();
            break;
        // These two actions change nothing here, the gate included.
        case E_Button::next:
        case E_Button::restart:
            break;
    }
}

void C_UI::f_ClikQuit() {
    service::IZeloCenterExtra* extra = service::ZeloCenter::_thisExtra();
    if (!extra) {
        eng::Log::Error("C_UI: f_Clik: ERROR : quit without a service center");
        m_clik = true;
        return;
    }
    // The app quits only on _YES, but the gate opens on every answer, so a declined quit leaves
    // the buttons usable.
    extra->AppQuitTry(m_life.Guard([this](service::EButtonResponse _eButtonResponse) {
        if (_eButtonResponse == service::EButtonResponse::_YES) {
            if (service::IZeloCenter* center = service::ZeloCenter::_this()) center->AppQuit();
        }
        m_clik = true;
    }));
}

void C_UI::f_ClikRate() {
    service::IZeloCenter* center = service::ZeloCenter::_this();
    if (!center) {
        eng::Log::Error("C_UI: f_Clik: ERROR : settings without a service center");
        m_clik = true;
        return;
    }
    center->LoadScenaSetting(m_life.Guard([this](bool _isStatus) {
        C_Sound* sound = C_Sound::mc_this;
        // Set before the sound check, so the gate follows the status even without a C_Sound. A
        // false status closes the gate and stops all sound; the second callback opens the gate
        // without touching the sound.
        m_clik = _isStatus;
        if (!sound) return;
        if (!_isStatus) {
            sound->f_StopAllSound();
            return;
        }
        sound->UpdateChange();
        sound->f_BG(sound->m_musicId);
    }),
                             m_life.Guard([this] { m_clik = true; }));
}

void C_UI::f_ClikDecor(int _idInstrument) {
    // When the decor level takes the call the gate is left as it is; only the failing path below
    // opens it.
    if (C_MG_Decor* decor = C_MG_Decor::mc_this) {
        decor->f_ChoiseInstrument(_idInstrument);
        return;
    }
    eng::Log::Error("C_UI: f_Clik: ERROR : a decor button without the decor level");
    m_clik = true;
}

}  // namespace game

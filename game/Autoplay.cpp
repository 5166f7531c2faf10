#include "game/Autoplay.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"

namespace game {

namespace {
constexpr int kFinger = 0;

// Shown, and its collider is on: a tap would reach it.
bool Ready(const eng::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const C_Touch* touch = object->GetComponent<C_Touch>();
    return touch && touch->mc_collider && touch->mc_collider->isActiveAndEnabled();
}
}  // namespace

void Autoplay::OnFrameBegin() {
    if (pressed_) {
        engine_.input().QueueTouch({kFinger, eng::TouchPhase::Ended, pressedAt_});
        pressed_ = false;
        idleFrames_ = 0;
        return;
    }
    if (++idleFrames_ < kPauseFrames) return;
    if (eng::GameObject* target = NextTarget(); target && Tap(*target)) {
        ++taps_;
        eng::Log::Info("Autoplay: tap " + std::to_string(taps_) + " on '" + target->Path() + "'");
    }
}

eng::GameObject* Autoplay::Button(int slot) const {
    C_UI* ui = C_UI::mc_this;
    C_Button* button = ui ? ui->f_GetButton(slot) : nullptr;
    return button ? &button->gameObject() : nullptr;
}

eng::GameObject* Autoplay::NextTarget() {
    C_GameMananger* manager = C_GameMananger::mc_this;
    C_UI* ui = C_UI::mc_this;
    if (!manager || !ui || !manager->isInit() || manager->isSwitching() || !ui->m_clik) {
        return nullptr;
    }
    eng::GameObject* target = nullptr;
    switch (manager->f_GetLevelId(manager->a_usedLevel)) {
        case 0:
            target = MenuTarget();
            break;
        case 5:
            // The decor level: off on the road (slot 10 holds the start button).
            for (int slot = 7; slot <= 10 && !target; ++slot) {
                C_Button* button = ui->f_GetButton(slot);
                if (button && button->e_enum == E_Button::start) target = &button->gameObject();
            }
            break;
        default:
            // Levels that offer nothing more yet: back to the menu.
            target = Button(5);
            break;
    }
    return Ready(target) ? target : nullptr;
}

eng::GameObject* Autoplay::MenuTarget() {
    C_CarController* cars = C_CarController::mc_this;
    C_Car* car = cars ? cars->c_usedCar : nullptr;
    if (!car) return nullptr;
    const bool open = cars->f_GetOpenCar();
    // A locked car it has the coins for: buy it, then take it.
    C_Button* buy = cars->c_bayCar ? cars->c_bayCar->c_button : nullptr;
    const int price = cars->f_GetPrice();
    if (!open && buy && price >= 0 && C_Coint::mc_this && C_Coint::mc_this->m_coint >= price) {
        if (!Ready(&buy->gameObject())) return nullptr;  // it is still popping in
        menuStep_ = 2;
        return &buy->gameObject();
    }
    // Look at the next car, back again, then take the car; a locked one is
    // left for the one before it (the first car is always open).
    eng::GameObject* target = nullptr;
    switch (menuStep_ % 3) {
        case 0:
            target = Button(4);
            break;
        case 1:
            target = Button(3);
            break;
        default:
            if (!open) return Button(3);
            target = &car->gameObject();
            break;
    }
    if (Ready(target)) ++menuStep_;
    return target;
}

bool Autoplay::Tap(eng::GameObject& target) {
    eng::Camera* camera = engine_.MainCamera();
    const C_Touch* touch = target.GetComponent<C_Touch>();
    if (!camera || !touch || !touch->mc_collider) return false;
    const eng::BoxCollider& box = *touch->mc_collider;
    eng::Vec3 screen = camera->WorldToScreenPoint(box.transform().TransformPoint(box.center));
    pressedAt_ = screen.xy();
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, pressedAt_});
    pressed_ = true;
    return true;
}

}  // namespace game

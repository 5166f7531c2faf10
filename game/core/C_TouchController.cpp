#include "game/core/C_TouchController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_Touch.h"
#include "game/core/C_UI.h"

namespace game {

void C_TouchController::OnCreate() {
    if (!mc_this) mc_this = this;
    m_fingerId = -1;
}

void C_TouchController::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_TouchController::Update() {
    for (const eng::Touch& touch : engine().input().touches()) {
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                if (f_Down(touch)) m_fingerId = touch.fingerId;
                break;
            case eng::TouchPhase::Moved:
            case eng::TouchPhase::Stationary:
                if (m_fingerId >= 0 && touch.fingerId == m_fingerId) f_Drag(touch);
                break;
            case eng::TouchPhase::Ended:
            // A cancelled holding finger (focus loss, a system dialog) ends like a
            // lifted one; ignoring it would keep the object held for good.
            case eng::TouchPhase::Canceled:
                if (m_fingerId >= 0 && touch.fingerId == m_fingerId) {
                    f_Up(touch);
                    m_fingerId = -1;
                }
                break;
        }
    }
}

void C_TouchController::OnPause(bool paused) {
    if (!paused || !c_touch) return;
    f_UpHeld();
    m_fingerId = -1;
}

std::optional<eng::Vec3> C_TouchController::f_ToWorld(eng::Vec2 screen) {
    eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera) {
        if (!m_reportedNoCamera) {
            eng::Log::Error("C_TouchController: f_Down: ERROR : no main camera; touches ignored");
            m_reportedNoCamera = true;
        }
        return std::nullopt;
    }
    // On the camera plane: the game camera is orthographic, so the ray along +z
    // from there meets what the finger is on.
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool C_TouchController::f_DownAt(eng::Vec2 screen) {
    std::optional<eng::Vec3> origin = f_ToWorld(screen);
    if (!origin) return false;
    // A finger on a letterbox bar touches nothing: what lies there is parked
    // off the scene.
    if (!engine().graphics().MainCamera()->ShowsScreenPoint(screen)) return false;
    eng::RaycastHit hit;
    if (!engine().picking().Raycast(*origin, {0, 0, 1}, kRayLength, hit)) return false;
    const eng::GameObject& object = hit.collider->gameObject();
    // Only the nearest collider counts: an untagged one in front hides the rest.
    if (!object.CompareTag("Player") && !object.CompareTag("Input")) return false;
    C_Touch* touch = object.GetComponent<C_Touch>();
    C_UI* ui = C_UI::mc_this;
    if (c_touch || !ui || !ui->m_clik) {
        if (touch && touch != c_touch) touch->f_Refused();
        return false;
    }
    if (!touch) {
        if (m_reportedNoTouch.insert(hit.collider).second) {
            eng::Log::Error("C_TouchController: f_Down: ERROR : '" + object.Path() +
                            "' is tagged '" + object.tag() + "' but has no C_Touch");
        }
        return false;
    }
    c_touch = touch;
    touch->f_Down(origin->xy());
    return true;
}

void C_TouchController::f_DragAt(eng::Vec2 screen) {
    if (!c_touch) return;
    if (auto world = f_ToWorld(screen)) c_touch->f_Drag(world->xy());
}

void C_TouchController::f_UpHeld() {
    if (!c_touch) return;
    // Forgotten first: f_Up may pick or hold again.
    C_Touch* held = c_touch;
    c_touch = nullptr;
    held->f_Up();
}

bool C_TouchController::f_Down(const eng::Touch& touch) {
    return f_DownAt(touch.position);
}
void C_TouchController::f_Drag(const eng::Touch& touch) {
    f_DragAt(touch.position);
}
void C_TouchController::f_Up(const eng::Touch& /*touch*/) {
    f_UpHeld();
}

bool C_TouchController::f_DownMouse() {
    return f_DownAt(engine().input().mousePosition());
}
void C_TouchController::f_DragMouse() {
    f_DragAt(engine().input().mousePosition());
}
void C_TouchController::f_UpMouse() {
    f_UpHeld();
}

void C_TouchController::f_DoneTouch() {
    c_touch = nullptr;
    m_fingerId = -1;
}

void C_TouchController::f_Forget(const C_Touch* touch) {
    if (c_touch != touch) return;
    c_touch = nullptr;
    m_fingerId = -1;
}

}  // namespace game

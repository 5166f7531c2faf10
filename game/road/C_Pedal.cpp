/*
 * Turns a finger on the pedal's collider into repeated f_SetSpeed calls on the road. Update ties
 * the pedal to the finger that began on it until that finger lifts, with m_fingerId at -1 while
 * the pedal is free. A hold can also be cut from elsewhere: f_Init, f_Activ(false) and OnDisable
 * all go through f_Release.
 */
#include "game/road/C_Pedal.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/core/WithThis.h"
#include "game/road/C_MG_Road.h"
#include "game/road/IEPop.h"

namespace game {

void C_Pedal::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
}

void C_Pedal::f_Release() {
    // A free pedal must send nothing: the road keeps one held flag for both pedals, and this would
    // clear the other's.
    if (m_fingerId < 0) return;
    m_fingerId = -1;
    WithThis<C_MG_Road>([&](C_MG_Road& road) { road.f_SetSpeed(m_direction, false); });
}

void C_Pedal::OnDisable() {
    f_Release();
}

void C_Pedal::f_Init() {
    f_Release();
    if (mc_collider) mc_collider->SetEnabled(false);
    gameObject().SetActive(false);
    mt_trans->SetLocalScale({0, 0, 1});
}

void C_Pedal::f_Activ(bool _activ) {
    // Hiding a hidden pedal would otherwise switch it on for the length of the shrink.
    if (!_activ && !gameObject().activeSelf()) return;
    if (!_activ) f_Release();
    // f_Hits refuses a disabled collider, so no press can start during the pop.
    if (mc_collider) mc_collider->SetEnabled(false);
    gameObject().SetActive(true);
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_Pedal::IEActiv(bool _activ) {
    eng::SequenceHandle pop = StartSequence(IEPop(mt_trans, _activ), "IEActiv");
    co_await pop;
    if (mc_collider) mc_collider->SetEnabled(true);
    gameObject().SetActive(_activ);
}

void C_Pedal::f_PointerDown() {
    WithThis<C_Sound>([&](C_Sound& sound) {
        sound.f_OtherSound(
            m_direction > 0 ? C_Sound::kOtherRoadMuveUp : C_Sound::kOtherRoadMuveBottom, true);
    });
    mt_trans->SetLocalScale({0.9f, 0.9f, 1});
}

// Repeated each frame of the hold, since f_SetSpeed changes the speed by one frame's share per
// call.
void C_Pedal::f_PointerHold() {
    WithThis<C_MG_Road>([&](C_MG_Road& road) { road.f_SetSpeed(m_direction, true); });
}

void C_Pedal::f_PointerUp() {
    WithThis<C_MG_Road>([&](C_MG_Road& road) { road.f_SetSpeed(m_direction, false); });
    mt_trans->SetLocalScale({1, 1, 1});
}

bool C_Pedal::f_Hits(eng::Vec2 _screen) const {
    const eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera || !mc_collider || !mc_collider->isActiveAndEnabled()) return false;
    if (!camera->ShowsScreenPoint(_screen)) return false;
    // Depth 0 starts the ray at the camera's own plane; it then runs along world z, which fits a
    // camera that is not turned.
    eng::Vec3 origin = camera->ScreenToWorldPoint({_screen.x, _screen.y, 0});
    eng::RaycastHit hit;
    // Only the nearest collider hears the finger, as with every pointer event.
    return engine().picking().Raycast(origin, {0, 0, 1}, C_TouchController::kRayLength, hit) &&
           hit.collider == mc_collider;
}

void C_Pedal::Update() {
    for (const eng::Touch& touch : engine().input().touches()) {
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                // Only a press that begins here counts: a finger sliding on is ignored, and so is
                // a second one on a held pedal.
                if (m_fingerId < 0 && f_Hits(touch.position)) {
                    m_fingerId = touch.fingerId;
                    f_PointerDown();
                }
                break;
            case eng::TouchPhase::Moved:
            case eng::TouchPhase::Stationary:
                // The position is not tested again, so a finger that slides off still holds the
                // pedal.
                if (touch.fingerId == m_fingerId) f_PointerHold();
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                if (touch.fingerId == m_fingerId) {
                    m_fingerId = -1;
                    f_PointerUp();
                }
                break;
        }
    }
}

}  // namespace game

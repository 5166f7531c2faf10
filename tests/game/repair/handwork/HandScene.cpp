/*
 * Each finger event is queued at a screen point and then stepped one frame; PressOn, FingerTo and
 * Lift run in that order, sharing finger 0's last point through m_at.
 */
#include "game/repair/handwork/HandScene.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace testing_support {

eng::Vec2 HandScene::Screen(eng::Vec2 world) {
    return e->graphics().MainCamera()->WorldToScreenPoint({world.x, world.y, 0}).xy();
}

void HandScene::PressOn(const eng::GameObject& object) {
    m_at = ScreenOf(object);
    e->input().QueueTouch({0, eng::TouchPhase::Began, m_at});
    e.Step(dt);
}

void HandScene::FingerTo(eng::Vec2 world) {
    m_at = Screen(world);
    e->input().QueueTouch({0, eng::TouchPhase::Moved, m_at});
    e.Step(dt);
}

// Ends where the finger last was, so letting go adds no movement.
void HandScene::Lift() {
    e->input().QueueTouch({0, eng::TouchPhase::Ended, m_at});
    e.Step(dt);
}

void HandScene::TapSecond(const eng::GameObject& object) {
    // Kept out of m_at, so finger 0's later Lift still ends at its own point.
    const eng::Vec2 at = ScreenOf(object);
    e->input().QueueTouch({1, eng::TouchPhase::Began, at});
    e.Step(dt);
    e->input().QueueTouch({1, eng::TouchPhase::Ended, at});
    e.Step(dt);
}

}  // namespace testing_support

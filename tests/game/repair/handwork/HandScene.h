#pragma once

#include "engine/core/Math.h"
#include "game/repair/surface/SurfaceScene.h"

namespace eng {
class GameObject;
}

namespace testing_support {

// The repair levels of the real game scene, with a finger that can also hold
// what is not a tool (the oil can's cap).
class HandScene : public SurfaceScene {
public:
    eng::Vec2 Screen(eng::Vec2 world);
    // Finger 0 down on the middle of the object's collider, one frame.
    void PressOn(const eng::GameObject& object);
    // The held finger to `world`, one frame.
    void FingerTo(eng::Vec2 world);
    void Lift();
    // A second finger taps the object while finger 0 holds on.
    void TapSecond(const eng::GameObject& object);

private:
    eng::Vec2 m_at;
};

}  // namespace testing_support

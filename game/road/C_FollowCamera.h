#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// Keeps a screen-fixed part (the game UI, the fader, the road's HUD, sky and
// ground) in view while the main camera follows the car along the road. The
// object sits on a point of the camera's view and keeps its own z.
class C_FollowCamera : public eng::Behaviour {
public:
    // The view point it sits on: (0, 0) bottom-left, (0.5, 0.5) the centre,
    // (1, 1) top-right; so HUD groups stick to the screen edges on any aspect.
    eng::Vec2 m_viewport{0.5f, 0.5f};

    static void Fields(eng::FieldSet<C_FollowCamera>& f) {
        f.Add("m_viewport", &C_FollowCamera::m_viewport);
    }

    void f_Follow();

protected:
    void OnEnable() override { f_Follow(); }
    // After the road level has moved the camera in the fixed step, and again
    // before drawing.
    void FixedUpdate() override { f_Follow(); }
    void LateUpdate() override { f_Follow(); }
};

}  // namespace game

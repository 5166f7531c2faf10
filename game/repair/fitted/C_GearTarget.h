#pragma once

#include "engine/core/Behaviour.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// An axle of the gearbox close-up. While its gear is carried, the gear's
// ghost blinks on it and its box is on; with the gear on it, the gear turns
// with the axle.
class C_GearTarget : public eng::Behaviour {
public:
    eng::Transform* mt_parent = nullptr;                   // turns; its own when not set
    float m_speed = 0;                                     // degrees per second
    eng::SpriteRenderer* ms_spriteRender = nullptr;        // the empty axle
    eng::SpriteRenderer* ms_spriteRenderTarget = nullptr;  // the gear on it, and its ghost
    eng::BoxCollider* mc_collider = nullptr;  // tagged "Problem"; its object's box when not set
    bool m_work = false;                      // a gear is on it

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_parent", &C_GearTarget::mt_parent)
            .Add("m_speed", &C_GearTarget::m_speed)
            .Add("ms_spriteRender", &C_GearTarget::ms_spriteRender)
            .Add("ms_spriteRenderTarget", &C_GearTarget::ms_spriteRenderTarget)
            .Add("mc_collider", &C_GearTarget::mc_collider);
    }

    // Empty, nothing to drop on.
    void f_Init();
    // Unless a gear is on it: the ghost blinks (true) or goes, and the box follows.
    void f_ActivTarget(bool _activ);
    // The gear is on: drawn whole, a burst.
    void f_Work();
    // One frame of turning.
    void f_Turn(float _dt);

protected:
    void OnCreate() override;

private:
    void f_Collider(bool _activ);
};

}  // namespace game

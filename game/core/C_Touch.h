#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// Base of everything the finger moves or presses. The touch dispatcher calls
// f_Down, f_Drag and f_Up on the object under the finger; the object is picked
// through the collider of its own scene object, tagged "Player" or "Input".
class C_Touch : public eng::Behaviour {
public:
    // The transform the object's animations move; its own when not set.
    eng::Transform* mt_trans = nullptr;
    // The collider the dispatcher's ray hits; its object's box when not set.
    eng::BoxCollider* mc_collider = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Touch::mt_trans).Add("mc_collider", &C_Touch::mc_collider);
    }

    virtual void f_Init() {}
    // World x/y of the finger.
    virtual void f_Down(eng::Vec2 /*_clik*/) {}
    virtual void f_Drag(eng::Vec2 /*_pos*/) {}
    virtual void f_Up() {}
    // A finger came down on it while the game takes no new touch (the input
    // gate is shut or another object is held); a chance to answer it.
    virtual void f_Refused() {}
    // A disabled collider cannot be picked.
    void f_OffOnCollider(bool _activ);

protected:
    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace game

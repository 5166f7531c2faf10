#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// A road pedal (gas or brake). It hears the fingers on its own collider, as
// the engine's per-collider pointer events would give them, not through the
// touch dispatcher, so the input gate does not apply: down, every frame held,
// release. Each pedal follows its own finger, so both can be held at once.
class C_Pedal : public eng::Behaviour {
public:
    eng::Transform* mt_trans = nullptr;       // scaled; its own when not set
    eng::BoxCollider* mc_collider = nullptr;  // its own when not set
    float m_direction = 1;                    // > 0 gas, < 0 brake

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Pedal::mt_trans)
            .Add("mc_collider", &C_Pedal::mc_collider)
            .Add("m_direction", &C_Pedal::m_direction);
    }

    // Hidden, scale 0, not held.
    void f_Init();
    // Pops in (true) or shrinks away; the collider is off meanwhile.
    void f_Activ(bool _activ);
    bool f_IsHeld() const { return m_fingerId >= 0; }

    // The pointer events of its collider.
    void f_PointerDown();
    void f_PointerHold();
    void f_PointerUp();

protected:
    void OnCreate() override;
    // Hidden while held: the release never comes, so it is given here.
    void OnDisable() override;
    void Update() override;

private:
    eng::Sequence IEActiv(bool _activ);
    bool f_Hits(eng::Vec2 _screen) const;
    // Lets go without a finger's release (hidden, reset, shrinking).
    void f_Release();

    int m_fingerId = -1;
};

}  // namespace game

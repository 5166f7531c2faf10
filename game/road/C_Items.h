#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// A pick-up standing on a road section (fuel can, coin): it bobs, and when
// the car touches it it flies into its target on the HUD and gives its
// reward there. Home-hidden after f_Init, standing after f_Activ, or flying.
class C_Items : public eng::Behaviour, public eng::ContactListener2D {
public:
    enum class State { home, standing, flying };

    eng::Transform* mt_trans = nullptr;         // its own when not set
    eng::Transform* mt_parent = nullptr;        // the home section; the loaded parent when not set
    eng::BoxCollider2D* mc_collider = nullptr;  // trigger; its own when not set
    eng::Vec3 m_startPos;                       // local position on the section

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Items::mt_trans)
            .Add("mt_parent", &C_Items::mt_parent)
            .Add("mc_collider", &C_Items::mc_collider)
            .Add("m_startPos", &C_Items::m_startPos);
    }

    // Home and hidden. A flight still under way gives its reward first.
    void f_Init();
    // Standing and bobbing.
    void f_Activ();
    State f_State() const { return m_state; }

    void OnTriggerEnter2D(eng::Collider2D& _other) override;

protected:
    void OnCreate() override;
    // A flight cut short (its target hidden at the end of a trip) still
    // gives its reward.
    void OnDisable() override;

    // Where it flies: the gauge or counter's transform, or null.
    virtual eng::Transform* f_Target() const = 0;
    // Other-sound played as it starts to fly.
    virtual int f_Sound() const = 0;
    // The reward, once per flight.
    virtual void f_Arrive() = 0;

private:
    eng::Sequence IEWait();
    eng::Sequence IEMuve();
    void f_Commit();

    State m_state = State::home;
    eng::Quat m_startRotation;
    eng::Vec3 m_startScale{1, 1, 1};
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// A gauge of the road level's HUD (fuel, speed): pops in and shrinks away,
// and moves its needle every physics step.
class C_PreborWork : public eng::Behaviour {
public:
    eng::Transform* mt_trans = nullptr;  // scaled by the pop-in; its own when not set
    eng::Transform* mt_arrow = nullptr;  // the needle

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_PreborWork::mt_trans).Add("mt_arrow", &C_PreborWork::mt_arrow);
    }

    // Hidden.
    virtual void f_Init();
    // Pops in (true) or shrinks away; nothing when hidden and asked to hide.
    void f_Activ(bool _activ);
    // Each physics step, from the road level.
    virtual void f_Work() = 0;
    virtual void f_AddFuel() {}

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActiv(bool _activ);
};

}  // namespace game

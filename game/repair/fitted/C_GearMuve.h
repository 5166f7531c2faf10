#pragma once

#include "game/repair/fitted/A_FittedPart.h"

namespace game {

class C_Gear;
class C_GearTarget;

// A loose gear of the gearbox close-up: it grows when taken, and carried
// onto its own axle it goes on and turns; dropped elsewhere it shrinks and
// flies back.
class C_GearMuve : public A_FittedPart {
public:
    C_Gear* c_gear = nullptr;
    C_GearTarget* c_target = nullptr;  // its axle
    bool m_work = false;               // put in

    static constexpr float kHeldZ = -2;
    static constexpr float kRestScale = 0.5f;  // laid out at half size, held whole

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FittedPart::Fields(f);
        f.Add("c_gear", &C_GearMuve::c_gear).Add("c_target", &C_GearMuve::c_target);
    }

    // Hidden at home, not in.
    void f_Init() override;
    // Unless in: pops in at home at half size.
    void f_Activ(bool _activ);
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;

protected:
    void OnCreate() override;
};

}  // namespace game

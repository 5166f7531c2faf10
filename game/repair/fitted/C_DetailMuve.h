#pragma once

#include "game/repair/fitted/A_FittedPart.h"

namespace game {

class C_DetailTarget;
class C_Suspension;

// A suspension part: carried onto its place under the car (whose ghost
// blinks meanwhile) it is fitted there; dropped elsewhere it flies back.
class C_DetailMuve : public A_FittedPart {
public:
    C_Suspension* c_suspension = nullptr;
    C_DetailTarget* c_target = nullptr;  // its place

    static constexpr float kHeldZ = -4.2f;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FittedPart::Fields(f);
        f.Add("c_suspension", &C_DetailMuve::c_suspension).Add("c_target", &C_DetailMuve::c_target);
    }

    // Hidden at scale 0.
    void f_Init() override;
    // True: laid out unless its place is fixed. False: a part still shown
    // shrinks away; one already fitted (hidden) stays as it is.
    void f_Activ(bool _activ);
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;

protected:
    void OnCreate() override;
};

}  // namespace game

#pragma once

#include "game/repair/fitted/A_FittedPart.h"

namespace game {

class C_BoltsTarget;

// A loose bolt: carried onto its own hole it stays there loose, for the
// wrench; dropped elsewhere it flies back with a bounce.
class C_BoltsMuve : public A_FittedPart {
public:
    C_BoltsTarget* c_target = nullptr;  // its hole
    float m_scale = 1;                  // its resting scale
    bool m_used = false;                // put in

    static constexpr float kHeldZ = -5;
    static constexpr float kAbove = 0.1f;  // held above the finger
    static constexpr float kDelayMin = 0.1f, kDelayMax = 0.3f;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FittedPart::Fields(f);
        f.Add("c_target", &C_BoltsMuve::c_target).Add("m_scale", &C_BoltsMuve::m_scale);
    }

    // Hidden, not in.
    void f_Init() override;
    // Unless in: laid out after a random 0.1 to 0.3 s.
    void f_Activ();
    // Shown: shrinks away.
    void f_Diactiv();
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;

protected:
    void OnCreate() override;
};

}  // namespace game

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/repair/base/A_DropPart.h"

namespace game {

class C_TransmissionProblem;
class C_WireTransmissionTarget;

// A loose wire end of the transmission close-up: dragged onto its own socket
// it connects and goes; dropped anywhere else it flies back home.
class C_WireTransmissionMuve : public A_DropPart {
public:
    C_TransmissionProblem* c_problem = nullptr;
    C_WireTransmissionTarget* c_target = nullptr;  // its own socket
    eng::Vec3 m_startPos;                          // its local place, taken when it is created

    static void Fields(eng::FieldSet<C_WireTransmissionMuve>& f) {
        C_Touch::Fields(f);
        f.Add("c_problem", &C_WireTransmissionMuve::c_problem)
            .Add("c_target", &C_WireTransmissionMuve::c_target);
    }

    // At home, unseen (scale 0).
    void f_Init() override;
    // Shown, it pops in; it can be taken once it is in.
    void f_Activ();
    void f_Down(eng::Vec2 _clik) override;
    // Held just above the finger, in front of the close-up.
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // On its socket: connected, the close-up told, the end gone; answers
    // whether it was. Elsewhere it flies home.
    bool f_Ray();

    // In front of everything but the fader while it is held.
    static constexpr float kHeldZ = -4;
    // The end is held this far above the finger, so the finger does not hide it.
    static constexpr float kAboveFinger = 0.1f;

protected:
    void OnCreate() override;
    eng::Vec3 f_Home() const override { return m_startPos; }
    void f_AtHome() override;

private:
    eng::Sequence IEActiv();
};

}  // namespace game

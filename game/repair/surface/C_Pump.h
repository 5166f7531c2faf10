#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/surface/C_Wheel.h"

namespace game {

// The tyre pump. One wheel of the car goes flat; the child drops the pump on
// it, where it stays (its handle rises), and then taps it: each tap is one
// stroke that pushes the handle down, puffs air, moves the pressure needle on
// and inflates the tyre a step. Once the tyre is full the pump flies home and
// reports. Dropped anywhere else it flies home as usual.
class C_Pump : public C_Instrument {
public:
    eng::Transform* mt_pumpWork = nullptr;    // the handle
    eng::Transform* mt_pumpArrpow = nullptr;  // the pressure needle
    eng::Transform* mt_air = nullptr;         // the air puff
    C_Wheel* c_workWheel = nullptr;           // the wheel being pumped
    int m_idProblem = -1;                     // the flat wheel of the set; -1 until drawn
    bool m_workPump = false;                  // standing on the wheel
    // The handle's local y, pushed down and raised.
    float m_handleDown = 0.11f;
    float m_handleUp = 0.28f;
    // The puff's local position as a stroke starts, and its x/y as it ends.
    eng::Vec3 m_airStart{-0.03f, -0.04f, -0.1f};
    eng::Vec2 m_airEnd{-0.23f, -0.015f};
    // The help hand over the standing pump: from its position, and the ring.
    eng::Vec2 m_helpPump{0, 0.15f};
    float m_helpPumpRadius = 0.15f;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("mt_pumpWork", &C_Pump::mt_pumpWork)
            .Add("mt_pumpArrpow", &C_Pump::mt_pumpArrpow)
            .Add("mt_air", &C_Pump::mt_air)
            .Add("m_handleDown", &C_Pump::m_handleDown)
            .Add("m_handleUp", &C_Pump::m_handleUp)
            .Add("m_airStart", &C_Pump::m_airStart)
            .Add("m_airEnd", &C_Pump::m_airEnd)
            .Add("m_helpPump", &C_Pump::m_helpPump)
            .Add("m_helpPumpRadius", &C_Pump::m_helpPumpRadius);
    }

    // The base reset; a new flat wheel is drawn next time; the pump at rest.
    void f_Init() override;
    // Handle down, needle at the start, no puff, free, no wheel.
    void f_InitPump();
    // False: every wheel's collider off. True: the pump at rest and the drawn
    // wheel flat from zero strokes (the same wheel for the whole visit).
    void f_ActivProblem(bool _activ) override;
    // Standing on the wheel: one stroke. Otherwise the base pick-up.
    void f_Down(eng::Vec2 _clik) override;
    // Free: the base drag (the wheel is looked for only when let go).
    void f_Drag(eng::Vec2 _pos) override;
    // Free and over the flat wheel: it stays there. Elsewhere the base let-go.
    void f_Up() override;
    // Over the flat wheel: help off, the wheel taken (with a burst); true.
    bool f_Ray() override;
    // Put away standing on the wheel, it takes the hand it pointed at itself along.
    eng::Sequence IEDiactiv() override;

protected:
    void OnCreate() override;

private:
    // Planted: the handle rises, then the hand points at the pump.
    eng::Sequence IEStartWorkPump();
    // One stroke: press (0.5 s), the tyre a step fuller, release (0.5 s).
    eng::Sequence IEWorkPump();
    void f_HelpPump();
    void f_SetHandle(float _y);
};

}  // namespace game

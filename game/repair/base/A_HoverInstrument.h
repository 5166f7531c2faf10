#pragma once

#include "game/repair/base/C_Instrument.h"

namespace game {

// A tool that repairs by being held over its faults: every frame it is
// dragged, the fault of kind T under its working point gets one frame of
// work, and the tool's effects (working noise, particles, motion) run for as
// long as that work goes on. Let go, the effects stop.
template <class T>
class A_HoverInstrument : public C_Instrument {
public:
    template <class U>
    static void Fields(eng::FieldSet<U>& f) {
        C_Instrument::Fields(f);
    }

    void f_Drag(eng::Vec2 _pos) override {
        C_Instrument::f_Drag(_pos);
        f_WorkParticle(f_Ray());
    }
    void f_Up() override {
        C_Instrument::f_Up();
        f_WorkParticle(false);
    }
    // Over a fault: help off, the tool's own step, one frame of the fault's
    // work, whose answer it passes on. Over none: false.
    bool f_Ray() override {
        T* problem = f_RayProblem<T>();
        if (!problem) return false;
        f_Help(false);
        f_WorkStep();
        return problem->f_Work();
    }

protected:
    // The effects on while the work goes on, off otherwise; every drag frame.
    virtual void f_WorkParticle(bool /*_activ*/) {}
    // What the tool itself does in a frame over a fault, before the fault's work.
    virtual void f_WorkStep() {}
};

}  // namespace game

#pragma once

#include "game/repair/base/C_Problem.h"

namespace game {

// A fault repaired by holding a tool over it: every frame of work moves the
// repair on by m_speed x frame time, and once it reaches m_done the fault is
// fixed, hidden and bursts. What moves (an alpha, a scale, a timer) is each
// kind's own. Progress stays while the tool is away, until f_Init.
class A_FadeProblem : public C_Problem {
public:
    float m_speed;  // repair per second of work
    float m_done;   // where the repair is complete

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("m_speed", &A_FadeProblem::m_speed).Add("m_done", &A_FadeProblem::m_done);
    }

    void f_ActivProblem(bool _activ) override;
    // One frame of work. Answers true while the repair goes on; false on the
    // frame that completes it, and on a fault already fixed.
    bool f_Work() override;

protected:
    A_FadeProblem(float _speed, float _done)
        : m_speed(_speed), m_done(_done), m_defaultSpeed(_speed), m_defaultDone(_done) {}

    // A speed that would never finish the fault, or a threshold that is no
    // number, is logged and the kind's own is used.
    void OnCreate() override;
    // Moves the repair on by _amount; answers true once it has reached m_done.
    virtual bool f_Advance(float _amount) = 0;

private:
    float m_defaultSpeed;
    float m_defaultDone;
};

}  // namespace game

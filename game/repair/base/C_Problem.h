#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// A fault on the car or in a close-up that a tool repairs. Tools find it
// through a box collider tagged "Problem" on its scene object.
class C_Problem : public eng::Behaviour {
public:
    bool m_work = false;  // fixed

    template <class T>
    static void Fields(eng::FieldSet<T>&) {}

    // Unfixed and hidden. Overrides reset their own state and call the base.
    virtual void f_Init();
    // Shows or hides the fault; a fixed fault keeps its state.
    virtual void f_ActivProblem(bool _activ) = 0;
    // One frame of repair by the tool that found it; each kind says what its
    // answer means.
    virtual bool f_Work() = 0;

protected:
    // The usual show/hide: an unfixed fault follows _activ, a fixed one stays.
    void f_ActivUnfixed(bool _activ);
};

}  // namespace game

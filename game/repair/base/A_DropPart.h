#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/picking/BoxCollider.h"
#include "game/core/C_Touch.h"
#include "game/repair/base/WorkRay.h"

namespace game {

// A loose part of a close-up that the child drags and lets go. Let go, it
// looks along the working-point ray from where it is: over its place (a box
// tagged "Problem") the part is placed, anywhere else it flies home in 1/3 s
// and can be taken again. The transmission's wire ends and the new bulb of
// the fixtures are such parts.
class A_DropPart : public C_Touch {
protected:
    // Where the part lives in its parent's space.
    virtual eng::Vec3 f_Home() const = 0;
    // At home again, before its collider comes back on.
    virtual void f_AtHome() {}

    // The box tagged "Problem" under the part, or null.
    eng::BoxCollider* f_DropBox();
    // The place of kind T under the part, or null; a "Problem" box without a
    // T is logged once.
    template <class T>
    T* f_DropProblem() {
        return m_ray.f_Problem<T>(transform().position(), mt_trans, gameObject().Path());
    }
    // Not placed: home in 1/3 s (local x and y), then pickable again.
    void f_FlyHome();

private:
    eng::Sequence IEReturn();

    WorkRay m_ray;
};

}  // namespace game

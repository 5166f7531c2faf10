#pragma once

#include "engine/scene/FieldLoad.h"

namespace eng {

// Surface of a 2D collider. Two touching surfaces use the square root of the
// product of their frictions and the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  // 0: no bounce, 1: full

    bool operator==(const PhysicsMaterial2D&) const = default;
    static void Fields(FieldSet<PhysicsMaterial2D>& f) {
        f.Add("friction", &PhysicsMaterial2D::friction)
            .Add("bounciness", &PhysicsMaterial2D::bounciness);
    }
};

}  // namespace eng

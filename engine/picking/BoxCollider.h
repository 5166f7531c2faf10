#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/picking/Picking.h"
#include "engine/scene/FieldLoad.h"

namespace eng {

// A 3D box that ray casts hit (touch picking, tools' working points). The box
// is `size` around `center` in the object's local space.
//
// Ray casts answer the nearest box only. They hit triggers too; they skip
// disabled colliders, colliders on hidden objects, boxes with no area across
// the ray (a zero x or y size) and boxes that contain the ray's origin.
class BoxCollider : public Component {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    static void Fields(FieldSet<BoxCollider>& f);

    // Distance along `direction` (unit length) at which the ray enters the
    // box; false when it misses, or starts inside.
    bool Intersect(Vec3 origin, Vec3 direction, float maxDistance, float& distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

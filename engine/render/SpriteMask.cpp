/*
 * Works out the window of a mask, first in local space from its sprite or its size and center,
 * then as a box in world space.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

void SpriteMask::Fields(FieldSet<SpriteMask>& f) {
    f.Add("sprite", &SpriteMask::sprite)
        .Add("size", &SpriteMask::size)
        .Add("center", &SpriteMask::center);
}

Rect SpriteMask::localRect() const {
    if (sprite) return sprite->localRect();
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Rect SpriteMask::worldRect() const {
    // Bounds holds half sizes around a center, hence the conversion; a unit window turned by 45
    // degrees gives a box about 1.41 a side.
    Bounds b = QuadBounds(WorldPose::Of(transform()), localRect());
    return {b.center.x - b.extents.x, b.center.y - b.extents.y, b.extents.x * 2, b.extents.y * 2};
}

}  // namespace eng

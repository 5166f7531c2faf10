#pragma once

#include "engine/core/Math.h"

namespace eng {

// An axis-aligned box in world space, as a centre and half sizes.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    Vec3 size() const { return extents * 2; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool Intersects2D(const Rect& r) const {
        return center.x + extents.x >= r.x && center.x - extents.x <= r.x + r.w &&
               center.y + extents.y >= r.y && center.y - extents.y <= r.y + r.h;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace eng

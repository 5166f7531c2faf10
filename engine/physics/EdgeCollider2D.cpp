/*
 * Bakes the points into body space and links them into two-sided Box2D edges, each starting where
 * the last one ended. A point that is not finite stops the build before any edge is made.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void EdgeCollider2D::Fields(FieldSet<EdgeCollider2D>& f) {
    PointsCollider2D::Fields(f);
}

void EdgeCollider2D::BuildFromPoints(const ColliderBake& bake,
                                     std::vector<std::unique_ptr<b2Shape>>& shapes,
                                     std::string& error) const {
    if (points.size() < 2) {
        error = "an edge needs at least 2 points";
        return;
    }
    std::vector<Vec2> baked;
    for (Vec2 p : points) {
        baked.push_back(bake.Point(p + offset));
        if (!std::isfinite(baked.back().x) || !std::isfinite(baked.back().y)) {
            error = "its points are not finite";
            return;
        }
    }
    Vec2 from = baked[0];
    for (size_t i = 1; i < baked.size(); ++i) {
        // A segment shorter than the physics' slop has no direction to use.
        if (Vec2::Distance(from, baked[i]) < b2_linearSlop) continue;
        auto shape = std::make_unique<b2EdgeShape>();
        shape->SetTwoSided({from.x, from.y}, {baked[i].x, baked[i].y});
        shapes.push_back(std::move(shape));
        from = baked[i];
    }
    if (shapes.empty() && error.empty()) error = "the edge has no segment longer than the slop";
}

}  // namespace eng

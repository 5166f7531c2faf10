/*
 * Bakes the outline, splits it into convex pieces within Box2D's vertex limit and makes a shape of
 * each.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexSplit.h"

#include <box2d/box2d.h>

namespace eng {

void PolygonCollider2D::Fields(FieldSet<PolygonCollider2D>& f) {
    PointsCollider2D::Fields(f);
}

void PolygonCollider2D::BuildFromPoints(const ColliderBake& bake,
                                        std::vector<std::unique_ptr<b2Shape>>& shapes,
                                        std::string& error) const {
    std::vector<Vec2> baked;
    baked.reserve(points.size());
    // The offset is added before baking, so the bake transforms it along with the point.
    for (Vec2 p : points)
        baked.push_back(bake.Point(p + offset));
    ConvexSplitResult split = ConvexSplit(baked, b2_maxPolygonVertices);
    error = split.error;
    size_t dropped = 0;
    for (const auto& piece : split.pieces) {
        if (!AddConvexPiece(piece, shapes)) ++dropped;
    }
    // An error from the split takes precedence; the sliver count is reported only when there is
    // none.
    if (dropped && error.empty()) {
        error = std::to_string(dropped) + " sliver piece(s) too small to collide were left out";
    }
}

}  // namespace eng

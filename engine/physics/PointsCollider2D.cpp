/*
 * Flattens the point list into the shape key and hands only non-empty lists to the derived
 * collider's BuildFromPoints.
 */
#include "engine/physics/PointsCollider2D.h"

namespace eng {

void PointsCollider2D::DescribeShape(std::vector<float>& key) const {
    // Two floats per point: 3 points add 6 values after those already there.
    key.reserve(key.size() + 2 * points.size());
    for (Vec2 p : points)
        key.insert(key.end(), {p.x, p.y});
}

void PointsCollider2D::BuildShapes(const ColliderBake& bake,
                                   std::vector<std::unique_ptr<b2Shape>>& shapes,
                                   std::string& error) const {
    if (points.empty()) return;  // not set yet
    BuildFromPoints(bake, shapes, error);
}

}  // namespace eng

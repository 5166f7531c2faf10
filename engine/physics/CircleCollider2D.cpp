/*
 * Bakes a radius and an offset centre into a single Box2D circle in body space, or reports why the
 * circle cannot be used.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void CircleCollider2D::Fields(FieldSet<CircleCollider2D>& f) {
    Collider2D::Fields(f);
    f.Add("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::DescribeShape(std::vector<float>& key) const {
    key.push_back(radius);
}

void CircleCollider2D::BuildShapes(const ColliderBake& bake,
                                   std::vector<std::unique_ptr<b2Shape>>& shapes,
                                   std::string& error) const {
    // Box2D has no ellipses: under a scale of (2, 3) a radius of 0.5 becomes 1.5, while the centre
    // still follows each axis's own scale.
    float r = radius * bake.RadiusScale();
    Vec2 c = bake.Point(offset);
    if (!(r >= b2_linearSlop) || !std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y)) {
        error = "circle radius must be above 0 (at least " + std::to_string(b2_linearSlop) +
                " at this scale)";
        return;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = r;
    shape->m_p.Set(c.x, c.y);
    shapes.push_back(std::move(shape));
}

}  // namespace eng

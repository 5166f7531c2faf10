/*
 * Carries collider geometry from an object's local space into its body's frame and keeps colliders
 * registered with the physics system. Enabling only registers a collider; its fixtures are made
 * later, when the physics syncs. AddConvexPiece is the last stage for shapes with area: it turns
 * baked corners into a Box2D polygon or refuses them.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConvexSplit.h"
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

// Each link applies scale, then rotation, then position, from the collider's object outward. With
// one unrotated link at (2, 0) of scale 3 and a body scale of 2, local (1, 0) becomes (5, 0), then
// (10, 0).
Vec2 ColliderBake::Point(Vec2 local) const {
    Vec3 q{local.x, local.y, 0};
    for (const Transform* t : chain) {
        q = t->localPosition() + t->localRotation().Rotate(q.Scaled(t->localScale()));
    }
    return {q.x * bodyScale.x, q.y * bodyScale.y};
}

float ColliderBake::RadiusScale() const {
    float sx = std::fabs(bodyScale.x), sy = std::fabs(bodyScale.y);
    for (const Transform* t : chain) {
        sx *= std::fabs(t->localScale().x);
        sy *= std::fabs(t->localScale().y);
    }
    return std::max(sx, sy);
}

void Collider2D::OnEnable() {
    engine().physics2D().Add(*this);
}
void Collider2D::OnDisable() {
    engine().physics2D().Remove(*this);
}
void Collider2D::OnRemove() {
    engine().physics2D().Forget(*this);
}

bool Collider2D::OverlapPoint(Vec2 point) {
    if (!isActiveAndEnabled()) return false;
    // Changes made since the last step would otherwise be tested against old fixtures.
    engine().physics2D().Sync();
    for (b2Fixture* f : fixtures_) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

bool Collider2D::AddConvexPiece(const std::vector<Vec2>& corners,
                                std::vector<std::unique_ptr<b2Shape>>& shapes) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    // Box2D welds corners closer than half its slop and needs area left
    // afterwards; check first, as it would stop the program instead.
    const float weld = 0.5f * b2_linearSlop * 1.01f;
    std::vector<Vec2> kept;
    for (Vec2 v : corners) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        bool unique = std::none_of(kept.begin(), kept.end(),
                                   [&](Vec2 k) { return Vec2::Distance(k, v) < weld; });
        if (unique) kept.push_back(v);
    }
    std::vector<Vec2> hull = ConvexHull(kept);
    if (hull.size() < 3) return false;
    float area = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vec2& a = hull[i];
        const Vec2& b = hull[(i + 1) % hull.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the area, and positive because the hull runs counter-clockwise.
    if (area * 0.5f < 1e-6f) return false;
    b2Vec2 points[b2_maxPolygonVertices];
    for (size_t i = 0; i < kept.size(); ++i)
        points[i].Set(kept[i].x, kept[i].y);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points, static_cast<int32>(kept.size()));
    shapes.push_back(std::move(shape));
    return true;
}

}  // namespace eng

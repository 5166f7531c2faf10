#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void EdgeCollider2D::Fields(FieldSet<EdgeCollider2D>& f) {
    Collider2D::Fields(f);
    f.Add("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::DescribeShape(std::vector<float>& key) const {
    static_assert(sizeof(Vec2) == 2 * sizeof(float));
    const float* raw = &points.data()->x;
    key.insert(key.end(), raw, raw + 2 * points.size());
}

void EdgeCollider2D::BuildShapes(const ColliderBake& bake,
                                 std::vector<std::unique_ptr<b2Shape>>& shapes,
                                 std::string& error) const {
    if (points.empty()) return;  // not set yet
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

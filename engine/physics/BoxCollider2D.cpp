/*
 * Turns a width and height into one convex quad. The four corners around the offset are baked into
 * body space and handed to the shared convex-piece builder, and the size also goes into the change
 * key, so editing it rebuilds the fixture.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void BoxCollider2D::Fields(FieldSet<BoxCollider2D>& f) {
    Collider2D::Fields(f);
    f.Add("size", &BoxCollider2D::size);
}

void BoxCollider2D::DescribeShape(std::vector<float>& key) const {
    key.push_back(size.x);
    key.push_back(size.y);
}

void BoxCollider2D::BuildShapes(const ColliderBake& bake,
                                std::vector<std::unique_ptr<b2Shape>>& shapes,
                                std::string& error) const {
    // Written as a negated condition so that a NaN size, which fails every comparison, is refused
    // too.
    if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))) {
        error = "box size must be above 0";
        return;
    }
    Vec2 h = size * 0.5f;
    std::vector<Vec2> corners{
        bake.Point(offset + Vec2{-h.x, -h.y}), bake.Point(offset + Vec2{h.x, -h.y}),
        bake.Point(offset + Vec2{h.x, h.y}), bake.Point(offset + Vec2{-h.x, h.y})};
    if (!AddConvexPiece(corners, shapes)) error = "the box is too small or flat at this scale";
}

}  // namespace eng

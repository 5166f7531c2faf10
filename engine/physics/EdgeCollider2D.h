#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// An open chain of line segments through `points` (object's local space),
// solid from both sides: ground and roads. It has no area, so it adds no mass
// and point queries do not find it.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    static void Fields(FieldSet<EdgeCollider2D>& f);

protected:
    void DescribeShape(std::vector<float>& key) const override;
    void BuildShapes(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                     std::string& error) const override;
};

}  // namespace eng

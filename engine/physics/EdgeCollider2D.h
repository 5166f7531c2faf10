#pragma once

#include "engine/physics/PointsCollider2D.h"

namespace eng {

// An open chain of line segments through `points` (object's local space),
// solid from both sides: ground and roads. It has no area, so it adds no mass
// and point queries do not find it.
class EdgeCollider2D : public PointsCollider2D {
public:
    static void Fields(FieldSet<EdgeCollider2D>& f);

protected:
    void BuildFromPoints(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                         std::string& error) const override;
};

}  // namespace eng

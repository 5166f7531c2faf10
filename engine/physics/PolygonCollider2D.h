#pragma once

#include "engine/physics/PointsCollider2D.h"

namespace eng {

// A polygon outline in the object's local space (either winding, not closed
// by a repeated point). Concave outlines are split into convex pieces; the
// pieces act as one collider (one enter and one exit per touching pair). An
// outline that crosses itself is logged and its convex hull is used.
class PolygonCollider2D : public PointsCollider2D {
public:
    static void Fields(FieldSet<PolygonCollider2D>& f);

protected:
    void BuildFromPoints(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                         std::string& error) const override;
};

}  // namespace eng

#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A collider shaped by a list of points in the object's local space (the edge
// chain and the polygon). An empty list is a shape not set yet: it makes no
// fixture and reports nothing, and setting the points later builds it.
class PointsCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    template <class T>
    static void Fields(FieldSet<T>& f) {
        Collider2D::Fields(f);
        f.Add("points", &PointsCollider2D::points);
    }

protected:
    void DescribeShape(std::vector<float>& key) const final;
    void BuildShapes(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                     std::string& error) const final;
    // BuildShapes for a list that is not empty.
    virtual void BuildFromPoints(const ColliderBake& bake,
                                 std::vector<std::unique_ptr<b2Shape>>& shapes,
                                 std::string& error) const = 0;
};

}  // namespace eng

#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A circle of `radius` around `offset`; the radius grows with the larger of
// the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Fields(FieldSet<CircleCollider2D>& f);

protected:
    void DescribeShape(std::vector<float>& key) const override;
    void BuildShapes(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                     std::string& error) const override;
};

}  // namespace eng

#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A rectangle of `size` around `offset`, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    static void Fields(FieldSet<BoxCollider2D>& f);

protected:
    void DescribeShape(std::vector<float>& key) const override;
    void BuildShapes(const ColliderBake& bake, std::vector<std::unique_ptr<b2Shape>>& shapes,
                     std::string& error) const override;
};

}  // namespace eng

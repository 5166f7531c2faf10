#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/FieldLoad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody2D;
class Transform;

// Maps a collider's local points into its body's frame: through the objects
// between the collider and the body, then the body object's world scale (the
// body itself carries position and angle).
struct ColliderBake {
    std::vector<const Transform*> chain;  // collider's object first, body's object excluded
    Vec3 bodyScale{1, 1, 1};
    Vec2 Point(Vec2 local) const;
    // Size factor for round shapes: the largest of the x and y scales.
    float RadiusScale() const;
};

// Base of the 2D colliders. A collider belongs to the rigid body on its object
// or on the nearest ancestor; without one it stands on its own body that
// follows the object's transform (move it, and the physics step sees it
// there). World scale is baked into the shapes: scaling an object rebuilds
// them. A trigger reports overlaps and does not push.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;  // in the object's local space
    PhysicsMaterial2D material;

    template <class T>
    static void Fields(FieldSet<T>& f) {
        f.Add("isTrigger", &Collider2D::isTrigger)
            .Add("offset", &Collider2D::offset)
            .Add("material", &Collider2D::material);
    }

    // The body this collider belongs to (null: on its own).
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // True when the point (world x, y) lies inside the shape.
    bool OverlapPoint(Vec2 point);
    // Number of Box2D fixtures (a split polygon has several; 0 when the shape
    // is unusable or not built yet).
    size_t FixtureCount() const { return fixtures_.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRemove() override;

    // Appends the shape's own parameters, so a change rebuilds it.
    virtual void DescribeShape(std::vector<float>& key) const = 0;
    // Makes the shapes in body space; on an unusable shape, says why.
    virtual void BuildShapes(const ColliderBake& bake,
                             std::vector<std::unique_ptr<b2Shape>>& shapes,
                             std::string& error) const = 0;
    // Adds a convex polygon of at most 8 corners (body space); false when it
    // is too small or flat for the physics to use.
    static bool AddConvexPiece(const std::vector<Vec2>& corners,
                               std::vector<std::unique_ptr<b2Shape>>& shapes);

private:
    friend class Physics2D;

    std::uint32_t id_ = 0;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body of a collider without a rigid body
    b2Body* builtOn_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<float> key_;  // what the fixtures were built from
    PhysicsMaterial2D seenMaterial_, appliedMaterial_;
    Vec2 syncedPosition_;
    Quat syncedRotation_;
};

}  // namespace eng

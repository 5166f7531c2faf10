#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;
class WheelJoint2D;

struct Physics2DDef {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
};

// The 2D physics world (Box2D), stepped once per fixed step (0.02 s) after the
// behaviours' FixedUpdate. Each step:
//   1. Sync: bodies, fixtures and joints are made, changed or made again from
//      the components' fields; objects moved by code move their bodies.
//   2. The world steps.
//   3. Poses are written back to the objects, parents before children.
//   4. The contacts found during the step are delivered (ContactListener2D).
// Nothing is made or destroyed during the step itself; components going away
// destroy their Box2D objects at once (so a torn-down rig leaves no bodies or
// joints behind). Units: metres, kilograms, seconds; angles in the components
// are degrees and turned into radians here.
class Physics2D : public EngineSystem {
public:
    explicit Physics2D(Engine& engine, Physics2DDef def = {});
    ~Physics2D() override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // The front-most (lowest world z) collider whose shape holds the world
    // point, triggers included; ties go to the collider made first.
    Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = 0xffffffffu);

    // Brings the world up to date with the components (done before each step).
    void Sync();
    int BodyCount();
    int JointCount();
    // For tests and benchmarks that compare with plain Box2D.
    b2World& world() { return *world_; }

    void OnFixedStep() override;
    void OnShutdown() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class WheelJoint2D;
    class Contacts;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Forget(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Forget(Collider2D& collider);
    void Register(WheelJoint2D& joint);
    void Remove(WheelJoint2D& joint);
    void Forget(WheelJoint2D& joint);

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void SyncJoint(WheelJoint2D& joint);
    void DestroyFixtures(Collider2D& collider);
    void DestroyJoint(WheelJoint2D& joint);
    void ApplyMass(Rigidbody2D& body);
    bool AcceptMaterial(Collider2D& collider);
    Rigidbody2D* FindBodyFor(const Collider2D& collider) const;
    void WriteBack();
    void Dispatch();
    void AfterTeardown();

    Engine& engine_;
    Physics2DDef def_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Contacts> contacts_;
    std::vector<Rigidbody2D*> bodies_;  // live, parents before children
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOf_;
    std::vector<Collider2D*> colliders_;  // live, in the order they went live
    std::vector<WheelJoint2D*> joints_;   // every joint that exists
    std::vector<float> scratchKey_;
    ColliderBake scratchBake_;
    std::uint32_t nextColliderId_ = 1;
    bool structureChanged_ = true;
    bool shutDown_ = false;
};

}  // namespace eng

#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2WheelJoint;
class b2World;

namespace eng {
class CircleCollider2D;
class Engine;
class GameObject;
class PolygonCollider2D;
class Rigidbody2D;
class WheelJoint2D;
}  // namespace eng

namespace testing_support {

// The shared physics scenario: a small car (a concave body and two sprung,
// motor-driven wheels, as the road level builds it) on a bumpy road made of
// one edge chain. Used by the determinism test and the physics benchmark.
struct CarRoadDef {
    eng::Vec2 carPosition{0, 0.45f};
    std::vector<eng::Vec2> body{{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.5f, 0.1f},  {0.25f, 0.1f},
                                {0.15f, 0.3f},  {-0.2f, 0.3f}, {-0.3f, 0.1f}, {-0.5f, 0.1f}};
    eng::Vec2 wheels[2]{{0.32f, -0.14f}, {-0.32f, -0.14f}};  // front, rear; body-local
    float wheelRadius = 0.14f;
    eng::PhysicsMaterial2D wheelMaterial{0.9f, 0};
    float frequency = 10, dampingRatio = 0.7f, angle = 90;
    float motorSpeed = -500;  // degrees per second; negative drives right
    float maxMotorTorque = 10000;
    int steps = 600;
    // The road: flat, then bumps, from x = -5 to x = 60 every half metre.
    std::vector<eng::Vec2> Road() const;
};

// The rig built from engine components, in the road level's order: wheel
// colliders, rigid bodies, joints, suspension, motors, body collider.
struct CarRig {
    eng::GameObject* road = nullptr;
    eng::GameObject* car = nullptr;
    eng::GameObject* wheels[2] = {};
    eng::CircleCollider2D* wheelColliders[2] = {};
    eng::Rigidbody2D* bodies[3] = {};  // car, front wheel, rear wheel
    eng::WheelJoint2D* joints[2] = {};
    eng::PolygonCollider2D* bodyCollider = nullptr;
};
eng::GameObject* BuildRoad(eng::Engine& engine, const CarRoadDef& def);
CarRig BuildCarRig(eng::Engine& engine, const CarRoadDef& def);
// Removes every rig component (as the road level's reset does).
void TearDownCarRig(CarRig& rig);

// The same rig in plain Box2D, with the same unit mapping, mass data and
// creation order.
struct RawCarRoad {
    b2Body* road = nullptr;
    b2Body* car = nullptr;
    b2Body* wheels[2] = {};
    b2WheelJoint* joints[2] = {};
};
RawCarRoad BuildRawCarRoad(b2World& world, const CarRoadDef& def);

// FNV-1a over the bit patterns of the values.
struct PoseHash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(float v);
};

}  // namespace testing_support

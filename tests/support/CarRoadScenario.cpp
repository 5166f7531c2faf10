/*
 * Builds one car-and-road scene in two ways from the same CarRoadDef: from engine components, and
 * directly in Box2D. BuildCarRig creates game objects, then adds components step by step, and
 * TearDownCarRig takes the components off again but leaves the objects. BuildRawCarRoad mirrors
 * the result with bodies, fixtures, masses and joints. Creation order matters in both, because
 * Box2D walks its bodies, contacts and joints in an order that follows from it, and a different
 * order can change the simulated floats. PoseHash folds such floats into one number for exact
 * comparison.
 */
#include "support/CarRoadScenario.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConvexSplit.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstring>

namespace testing_support {

// Yields 131 points, x = -5 to 60. Heights stay 0 up to x = 2.5; at x = 3 the sines already give
// about 0.08, so the first bump starts with a short ramp rather than from zero.
std::vector<eng::Vec2> CarRoadDef::Road() const {
    std::vector<eng::Vec2> road;
    for (int i = -10; i <= 120; ++i) {
        float x = i * 0.5f;
        float y = x < 3 ? 0 : 0.12f * std::sin(0.9f * x) + 0.05f * std::sin(2.3f * x);
        road.push_back({x, y});
    }
    return road;
}

eng::GameObject* BuildRoad(eng::Engine& engine, const CarRoadDef& def) {
    eng::GameObject* road = engine.CreateObject("Road");
    road->AddComponent<eng::EdgeCollider2D>()->points = def.Road();
    return road;
}

// The car is placed before its wheels are created as its children, so the wheels' local positions
// are offsets from the car.
CarRig BuildCarRig(eng::Engine& engine, const CarRoadDef& def) {
    CarRig rig;
    rig.road = BuildRoad(engine, def);
    rig.car = engine.CreateObject("Car");
    rig.car->transform().SetPosition({def.carPosition.x, def.carPosition.y, 0});
    for (int i = 0; i < 2; ++i) {
        rig.wheels[i] = engine.CreateObject(i == 0 ? "Front" : "Rear", &rig.car->transform());
        rig.wheels[i]->transform().SetLocalPosition({def.wheels[i].x, def.wheels[i].y, 0});
    }
    for (int i = 0; i < 2; ++i) {
        auto* c = rig.wheels[i]->AddComponent<eng::CircleCollider2D>();
        c->radius = def.wheelRadius;
        c->material = def.wheelMaterial;
        rig.wheelColliders[i] = c;
    }
    // Index 0 is the car and 1 + i is wheel i; the joint loop below relies on this layout.
    rig.bodies[0] = rig.car->AddComponent<eng::Rigidbody2D>();
    rig.bodies[1] = rig.wheels[0]->AddComponent<eng::Rigidbody2D>();
    rig.bodies[2] = rig.wheels[1]->AddComponent<eng::Rigidbody2D>();
    for (int i = 0; i < 2; ++i) {
        auto* j = rig.car->AddComponent<eng::WheelJoint2D>();
        j->connectedBody = rig.bodies[1 + i];
        j->autoConfigureConnectedAnchor = false;
        // The wheel is a child of the car, so its local position is also the joint's anchor in car
        // space. BuildRawCarRoad uses def.wheels[i] for the same anchor.
        j->anchor = rig.wheels[i]->transform().localPosition().xy();
        j->suspension = {def.dampingRatio, def.frequency, def.angle};
        j->useMotor = true;
        j->motor = {def.motorSpeed, def.maxMotorTorque};
        rig.joints[i] = j;
    }
    rig.bodyCollider = rig.car->AddComponent<eng::PolygonCollider2D>();
    rig.bodyCollider->points = def.body;
    return rig;
}

// Joints are removed before the bodies they connect. The road, the car and the wheel objects
// survive, so components can be added to them again.
void TearDownCarRig(CarRig& rig) {
    for (auto* c : rig.wheelColliders)
        c->gameObject().RemoveComponent(c);
    rig.bodyCollider->gameObject().RemoveComponent(rig.bodyCollider);
    for (auto* j : rig.joints)
        j->gameObject().RemoveComponent(j);
    for (auto* b : rig.bodies)
        b->gameObject().RemoveComponent(b);
    // Members left out of the braces fall back to their null defaults, so no pointer to a removed
    // component stays in the rig.
    rig = {rig.road, rig.car, {rig.wheels[0], rig.wheels[1]}};
}

namespace {

// The mass of 1 spread over the solid fixtures, as the wrapper does.
void SetUnitMass(b2Body* body) {
    float area = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        // With density 1 the mass equals the area, and md.I is taken about the body origin, not
        // about the shape's own center.
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    // Needs at least one fixture with a non-zero area, otherwise this divides by zero.
    center *= 1.0f / area;
    float cc = b2Dot(center, center);
    b2MassData out;
    out.mass = 1;
    out.center = center;
    // Moves the inertia to the centroid, scales it from area to mass 1, then moves it back to the
    // origin, where b2MassData expects it. For a wheel of radius 0.14 the center is 0 and the
    // result is 0.14 * 0.14 / 2 = 0.0098.
    out.I = (inertia - area * cc) * (out.mass / area) + out.mass * cc;
    body->SetMassData(&out);
}

b2Body* MakeBody(b2World& world, b2BodyType type, eng::Vec2 at) {
    b2BodyDef d;
    d.type = type;
    d.position.Set(at.x, at.y);
    d.angularDamping = type == b2_dynamicBody ? 0.05f : 0.0f;
    return world.CreateBody(&d);
}

}  // namespace

RawCarRoad BuildRawCarRoad(b2World& world, const CarRoadDef& def) {
    RawCarRoad raw;
    // Bodies in the order the wrapper makes them: rigid bodies first, then
    // the static body of the road, which has none.
    raw.car = MakeBody(world, b2_dynamicBody, def.carPosition);
    // The car starts unrotated, so adding the offset gives the world position: the front wheel
    // lands at (0.32, 0.31).
    for (int i = 0; i < 2; ++i)
        raw.wheels[i] = MakeBody(world, b2_dynamicBody, def.carPosition + def.wheels[i]);
    raw.road = MakeBody(world, b2_staticBody, {});

    // Fixtures in the order the colliders went live.
    std::vector<eng::Vec2> road = def.Road();
    b2FixtureDef solid;
    solid.density = 1;
    solid.friction = 0.4f;
    // Each pair of neighbouring points becomes its own edge, 130 in total. CreateFixture clones
    // the shape, so the local edge may go out of scope.
    for (size_t i = 1; i < road.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided({road[i - 1].x, road[i - 1].y}, {road[i].x, road[i].y});
        solid.shape = &edge;
        raw.road->CreateFixture(&solid);
    }
    for (b2Body* wheel : raw.wheels) {
        b2CircleShape circle;
        circle.m_radius = def.wheelRadius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.friction = def.wheelMaterial.friction;
        fd.restitution = def.wheelMaterial.bounciness;
        wheel->CreateFixture(&fd);
    }
    // Box2D polygons must be convex, and the body outline is not. The split gets the vertex limit
    // as an argument, which is what lets a piece fit the fixed array below.
    for (const auto& piece : eng::ConvexSplit(def.body, b2_maxPolygonVertices).pieces) {
        b2Vec2 points[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i)
            points[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape polygon;
        polygon.Set(points, static_cast<int32>(piece.size()));
        solid.shape = &polygon;
        raw.car->CreateFixture(&solid);
    }
    // Must follow the last CreateFixture, since adding a fixture with density recomputes the mass,
    // and must precede the joints, whose stiffness depends on it.
    SetUnitMass(raw.car);
    for (b2Body* wheel : raw.wheels)
        SetUnitMass(wheel);

    for (int i = 0; i < 2; ++i) {
        b2WheelJointDef d;
        d.bodyA = raw.car;
        d.bodyB = raw.wheels[i];
        d.localAnchorA.Set(def.wheels[i].x, def.wheels[i].y);
        d.localAnchorB.SetZero();
        // An angle of 90 degrees gives an axis of about (0, 1), so the suspension moves vertically
        // in the car's frame.
        float angle = def.angle * eng::kDeg2Rad;
        d.localAxisA.Set(std::cos(angle), std::sin(angle));
        d.enableMotor = true;
        d.motorSpeed = def.motorSpeed * eng::kDeg2Rad;
        d.maxMotorTorque = def.maxMotorTorque;
        // Turns frequency and damping ratio into spring constants using both body masses. With two
        // masses of 1 the effective mass is 0.5, so 10 Hz and 0.7 give a stiffness of about 1974
        // and a damping of about 44.
        b2LinearStiffness(d.stiffness, d.damping, def.frequency, def.dampingRatio, d.bodyA,
                          d.bodyB);
        raw.joints[i] = static_cast<b2WheelJoint*>(world.CreateJoint(&d));
    }
    return raw;
}

// Hashes the exact bits, low byte first, so 0.0 and -0.0 count as different. The result also
// depends on the order of the calls.
void PoseHash::Add(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        value ^= (bits >> (8 * i)) & 0xffu;
        value *= 1099511628211ull;
    }
}

}  // namespace testing_support

// The road level's car rig on the shared car-on-road scenario.
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "support/CarRoadScenario.h"
#include "support/TestEngine.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::CarRig;
using testing_support::CarRoadDef;
using testing_support::PoseHash;
using testing_support::TestEngine;

// Box2D 2.4.1 on x86-64 (SSE, no FMA contraction). Any change to the unit
// mapping, creation order or stepping changes it.
constexpr std::uint64_t kGoldenHash = 8466851547727538076ull;

void AddPose(PoseHash& h, b2Body* b) {
    h.Add(b->GetPosition().x);
    h.Add(b->GetPosition().y);
    h.Add(b->GetAngle() * eng::kRad2Deg);
}

void AddPose(PoseHash& h, eng::Rigidbody2D* rb) {
    eng::Vec2 p = rb->position();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(rb->rotation());
}

TEST(CarRig, DrivesDeterministicallyAndExactlyLikePlainBox2D) {
    CarRoadDef def;
    TestEngine e;
    CarRig rig = testing_support::BuildCarRig(*e, def);
    b2World world({0, -9.81f});
    auto raw = testing_support::BuildRawCarRoad(world, def);
    PoseHash wrapped, plain;
    for (int i = 0; i < def.steps; ++i) {
        e.Step(0.02);  // one fixed step per frame
        world.Step(0.02f, 8, 3);
        for (auto* rb : rig.bodies)
            AddPose(wrapped, rb);
        for (b2Body* b : {raw.car, raw.wheels[0], raw.wheels[1]})
            AddPose(plain, b);
    }
    EXPECT_EQ(wrapped.value, plain.value);
    EXPECT_EQ(wrapped.value, kGoldenHash) << std::hex << wrapped.value;

    // It drove to the right at about the wheels' surface speed, upright, and
    // the objects show where the bodies are.
    eng::Vec3 car = rig.car->transform().position();
    float surfaceSpeed = 500 * eng::kDeg2Rad * def.wheelRadius;
    EXPECT_GT(car.x, 0.8f * surfaceSpeed * def.steps * 0.02f);
    EXPECT_LT(std::fabs(rig.car->transform().eulerZ()), 30.0f);
    EXPECT_NEAR(rig.wheels[0]->transform().position().x, rig.bodies[1]->position().x, 1e-4f);
    EXPECT_NEAR(rig.joints[0]->jointSpeed(), def.motorSpeed, 5.0f);
    EXPECT_EQ(rig.bodyCollider->FixtureCount(), 2u);  // the concave body is split
}

TEST(CarRig, EveryTripBuildsAndTearsDownTheWholeRig) {
    CarRoadDef def;
    TestEngine e;
    eng::Physics2D& physics = e->physics2D();
    CarRig rig = testing_support::BuildCarRig(*e, def);
    for (int trip = 0; trip < 3; ++trip) {
        if (trip > 0) {
            // The next trip rebuilds on the same objects, back at the start.
            rig.car->transform().SetPosition({def.carPosition.x, def.carPosition.y, 0});
            rig.car->transform().SetRotation({});
            CarRig again = testing_support::BuildCarRig(*e, def);
            e->Destroy(again.road);
            e->Destroy(again.car);
            rig = testing_support::BuildCarRig(*e, def);
        }
        EXPECT_EQ(physics.JointCount(), 2);
        e.Steps(100, 0.02);
        EXPECT_GT(rig.car->transform().position().x, 1.0f) << "trip " << trip;
        testing_support::TearDownCarRig(rig);
        // Only the roads (colliders without a body) are left.
        EXPECT_EQ(physics.JointCount(), 0) << "trip " << trip;
        EXPECT_EQ(physics.BodyCount(), trip + 1) << "trip " << trip;
        e.Step(0.02);
    }
}

TEST(CarRig, TearDownInAnyOrderLeavesNoBodiesOrJoints) {
    CarRoadDef def;
    TestEngine e;
    CarRig rig = testing_support::BuildCarRig(*e, def);
    e.Steps(10, 0.02);
    e->Destroy(rig.road);
    for (auto* b : rig.bodies)
        b->gameObject().RemoveComponent(b);
    for (auto* j : rig.joints)
        j->gameObject().RemoveComponent(j);
    EXPECT_EQ(e->physics2D().JointCount(), 0);
    rig.bodyCollider->gameObject().RemoveComponent(rig.bodyCollider);
    for (auto* c : rig.wheelColliders)
        c->gameObject().RemoveComponent(c);
    EXPECT_EQ(e->physics2D().BodyCount(), 0);
    e.Step(0.02);
    EXPECT_EQ(e->physics2D().BodyCount(), 0);
}

}  // namespace

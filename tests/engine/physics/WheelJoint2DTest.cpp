#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::TestEngine;

// A fixed chassis with one wheel hanging below it on a sprung axis.
struct Axle {
    eng::GameObject* chassis;
    eng::GameObject* wheel;
    eng::Rigidbody2D* wheelBody;
    eng::WheelJoint2D* joint;
    explicit Axle(eng::Engine& e) {
        chassis = e.CreateObject("Chassis");
        chassis->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
        wheel = e.CreateObject("Wheel", &chassis->transform());
        wheel->transform().SetLocalPosition({1, -1, 0});
        wheelBody = wheel->AddComponent<eng::Rigidbody2D>();
        wheel->AddComponent<eng::CircleCollider2D>()->radius = 0.2f;
        joint = chassis->AddComponent<eng::WheelJoint2D>();
        joint->connectedBody = wheelBody;
        joint->anchor = {1, -1};
    }
    float Sag() const { return -1 - wheel->transform().position().y; }
};

TEST(WheelJoint2D, SuspensionFrequencyAndAngleSetTheSpring) {
    // A wheel of mass 1 under gravity sags by g / (2 pi f)^2 along a vertical
    // axis, and not at all on a level one.
    struct Case {
        float frequency, angle, sag;
    };
    const Case cases[] = {{2, 90, 9.81f / std::pow(2 * eng::kPi * 2, 2.0f)},
                          {10, 90, 9.81f / std::pow(2 * eng::kPi * 10, 2.0f)},
                          {2, 0, 0}};
    for (const auto& c : cases) {
        TestEngine e;
        Axle axle(*e);
        axle.joint->suspension = {1.0f, c.frequency, c.angle};
        e.Steps(200, 0.02);
        EXPECT_NEAR(axle.Sag(), c.sag, 2e-3f) << "f " << c.frequency << ", angle " << c.angle;
    }
}

TEST(WheelJoint2D, MotorTurnsTheWheelInDegreesPerSecond) {
    TestEngine e;
    Axle axle(*e);
    axle.joint->useMotor = true;
    axle.joint->motor = {-90, 100};
    e.Steps(10, 0.02);
    EXPECT_NEAR(axle.wheelBody->angularVelocity(), -90, 0.1f);
    EXPECT_NEAR(axle.joint->jointSpeed(), -90, 0.1f);
    axle.joint->motor.motorSpeed = 180;  // changed at the next step
    e.Step(0.02);
    EXPECT_NEAR(axle.wheelBody->angularVelocity(), 180, 0.1f);
    axle.joint->useMotor = false;
    e.Step(0.02);
    EXPECT_NEAR(axle.wheelBody->angularVelocity(), 180, 1.0f) << "coasting";
}

TEST(WheelJoint2D, JoinedBodiesDoNotCollideAndAnchorsMayBeAutomatic) {
    TestEngine e;
    Axle axle(*e);
    // The chassis gets a shape that overlaps the wheel: no contact between them.
    axle.chassis->AddComponent<eng::CircleCollider2D>()->offset = {1, -1};
    axle.joint->autoConfigureConnectedAnchor = true;
    axle.joint->anchor = {1, -0.8f};       // the wheel hangs 0.2 below its anchor
    axle.joint->suspension.frequency = 0;  // no spring: it would fall away
    axle.joint->suspension.angle = 0;      // but the axis is level
    e.Steps(50, 0.02);
    EXPECT_NEAR(axle.wheel->transform().position().y, -1, 1e-3f);
    EXPECT_NEAR(axle.wheel->transform().position().x, 1, 1e-3f);
}

TEST(WheelJoint2D, MissingBodiesAreLoggedOnceAndTheJointWaits) {
    TestEngine e;
    Axle axle(*e);
    eng::LogCapture log;
    axle.joint->connectedBody = nullptr;
    e.Steps(5, 0.02);
    EXPECT_EQ(log.Count("'Chassis' has no live connected body"), 1);
    EXPECT_EQ(e->physics2D().JointCount(), 0);
    axle.joint->connectedBody = axle.wheelBody;
    EXPECT_EQ(e->physics2D().JointCount(), 1);

    // Removing the wheel's body clears the reference and ends the joint.
    axle.wheel->RemoveComponent(axle.wheelBody);
    EXPECT_EQ(axle.joint->connectedBody, nullptr);
    EXPECT_EQ(e->physics2D().JointCount(), 0);
    e.Steps(5, 0.02);
    EXPECT_EQ(log.Count("'Chassis' has no live connected body"), 2);
}

}  // namespace

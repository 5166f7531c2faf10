/*
 * Drives 2D rigid bodies through a running engine and compares three views of them: the
 * component's fields, the object's transform and the Box2D body underneath. The fixture gives each
 * test its own engine and adds bodies to named objects. Tests then write public fields, which
 * reach Box2D at a later Step or Sync, and read the outcome back. Time passes only through the
 * step calls, in seconds, and the expected numbers rest on a fixed step of 0.02 s and a gravity of
 * -9.81. The last test builds its bodies from JSON instead of through the helper.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "support/TestEngine.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using testing_support::TestEngine;

struct Bodies : ::testing::Test {
    TestEngine e;
    // The position is a world position even under a parent: a child placed at {1, 5, 0} under a
    // parent at {0, 5, 0} ends up with local x 1 and y 0. It is set before the body is added, so
    // the body starts there and is not teleported later.
    eng::Rigidbody2D* Body(const char* name, eng::Vec3 at, eng::Transform* parent = nullptr) {
        auto* o = e->CreateObject(name, parent);
        o->transform().SetPosition(at);
        return o->AddComponent<eng::Rigidbody2D>();
    }
};

TEST_F(Bodies, MoveOnlyInTheFixedStepUnderTheirGravityScaleAndType) {
    struct Case {
        const char* name;
        eng::RigidbodyType2D type;
        float gravityScale;
        float velocityAfterOneStep;
    };
    // Speed gained in one fixed step: -9.81 * 0.02 = -0.1962.
    const float g = -9.81f * 0.02f;
    const Case cases[] = {
        {"dynamic", eng::RigidbodyType2D::Dynamic, 1, g},
        {"double gravity", eng::RigidbodyType2D::Dynamic, 2, 2 * g},
        {"no gravity", eng::RigidbodyType2D::Dynamic, 0, 0},
        {"kinematic", eng::RigidbodyType2D::Kinematic, 1, 0},
        {"static", eng::RigidbodyType2D::Static, 1, 0},
    };
    std::vector<eng::Rigidbody2D*> bodies;
    for (const auto& c : cases) {
        // The bodies all share one spot. They have no colliders, so they cannot push each other
        // and each case stays independent.
        auto* rb = Body(c.name, {0, 10, 3});
        rb->bodyType = c.type;
        rb->gravityScale = c.gravityScale;
        bodies.push_back(rb);
    }
    e.Step(0.01);  // no fixed step is due yet
    for (auto* rb : bodies)
        EXPECT_EQ(rb->transform().position(), (eng::Vec3{0, 10, 3}));
    e.Step(0.01);  // 0.02 s: one step
    // Box2D updates the velocity before the position, so the first step already moves a body at
    // its new speed: under plain gravity y becomes 10 - 0.1962 * 0.02 = 9.99608. The kinematic and
    // static bodies stay at 10 whatever their gravity scale.
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].velocityAfterOneStep, 1e-6f) << cases[i].name;
        EXPECT_NEAR(bodies[i]->transform().position().y, 10 + cases[i].velocityAfterOneStep * 0.02f,
                    1e-5f)
            << cases[i].name;
        EXPECT_EQ(bodies[i]->transform().position().z, 3) << "z stays";
    }
}

TEST_F(Bodies, DefaultsAndMassSpreadOverTheSolidShapes) {
    auto* rb = Body("Wheel", {});
    EXPECT_EQ(rb->bodyType, eng::RigidbodyType2D::Dynamic);
    EXPECT_EQ(rb->mass, 1);
    EXPECT_EQ(rb->linearDrag, 0);
    EXPECT_FLOAT_EQ(rb->angularDrag, 0.05f);
    EXPECT_EQ(rb->gravityScale, 1);
    e->physics2D().Sync();
    // The world holds a single body, so the head of the list is the one under test. It is there
    // only after Sync. The pointer is read again once colliders have been added, so the test also
    // relies on the body being kept and not rebuilt.
    b2Body* b = e->physics2D().world().GetBodyList();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->GetAngularDamping(), 0.05f);
    EXPECT_EQ(b->GetMass(), 1);
    EXPECT_EQ(b->GetInertia(), 0) << "no shape: it cannot turn";

    auto* circle = rb->gameObject().AddComponent<eng::CircleCollider2D>();
    circle->radius = 0.14f;
    rb->mass = 2;
    // The trigger is large and off centre on purpose. If it counted towards the mass, the centre
    // would move to positive x and the inertia would be far above the disc's 0.5 * 2 * 0.14 * 0.14
    // = 0.0196.
    auto* sensor = rb->gameObject().AddComponent<eng::BoxCollider2D>();
    sensor->isTrigger = true;
    sensor->size = {5, 5};
    sensor->offset = {3, 0};
    e->physics2D().Sync();
    EXPECT_FLOAT_EQ(b->GetMass(), 2);
    EXPECT_NEAR(b->GetInertia(), 0.5f * 2 * 0.14f * 0.14f, 1e-6f) << "a disc; triggers add nothing";
    EXPECT_EQ(b->GetLocalCenter().x, 0);

    // A spinning wheel keeps spinning (only its small angular drag slows it).
    rb->gravityScale = 0;
    rb->SetAngularVelocity(-500);
    e.Steps(5, 0.02);
    // Box2D damps by dividing the speed by 1 + step * drag, here 1.001 per step, so five steps
    // leave about -497.5. The wheel has then turned roughly -49.9 degrees, well below the -40
    // checked next.
    EXPECT_NEAR(rb->angularVelocity(), -500 * std::pow(1 / (1 + 0.02f * 0.05f), 5), 0.5f);
    EXPECT_LT(rb->transform().eulerZ(), -40);
    // Its object shows the body's angle all the way round.
    for (int i = 0; i < 40; ++i) {
        // At nearly 10 degrees a step, the 40 steps take the wheel through more than a whole turn.
        // The difference is wrapped as well, so that 179.9 and -180.1 count as the same angle.
        e.Step(0.02);
        float angle = std::remainder(rb->rotation(), 360.0f);
        float shown = rb->transform().eulerZ();
        EXPECT_NEAR(std::remainder(shown - angle, 360.0f), 0, 1e-3f) << "step " << i;
    }
}

TEST_F(Bodies, PosesAreWrittenBackParentFirstAndCodeMovesTeleport) {
    auto* parent = Body("Car", {0, 5, 0});
    parent->SetVelocity({3, 0});
    parent->gravityScale = 0;
    auto* child = Body("Wheel", {1, 5, 0}, &parent->transform());
    child->SetVelocity({-1, 0});
    child->gravityScale = 0;
    // Ten steps are 0.2 s: the parent goes 0.6 to the right and the child 0.2 to the left. If the
    // child were written before its parent, the parent's move would then carry it 0.6 too far.
    e.Steps(10, 0.02);
    // The child's world pose is its own body's, not shifted by its parent's move.
    EXPECT_NEAR(child->transform().position().x, 1 - 0.2f, 1e-4f);
    EXPECT_NEAR(parent->transform().position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(child->transform().localPosition().x, 1 - 0.2f - 0.6f, 1e-4f);

    parent->transform().SetPosition({-10, 0, 0});  // moves the child along
    e.Step(0.02);
    EXPECT_NEAR(parent->position().x, -10 + 0.06f, 1e-4f);
    // The child had local x 0.2, so the parent's jump to -10 puts it at -9.8, and one step at
    // speed -1 takes it to -9.82. Its body has to follow a move that was made on the parent only.
    EXPECT_NEAR(child->position().x, -10 + 0.2f - 0.02f, 1e-4f);
    EXPECT_NEAR(parent->velocity().x, 3, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(Bodies, BadValuesAreLoggedOnceAndTheLastGoodOnesStay) {
    auto* rb = Body("Box", {});
    rb->gameObject().AddComponent<eng::BoxCollider2D>();
    // One step with good values first, so that there is a last good mass and drag to fall back on.
    e.Step(0.02);
    eng::LogCapture log;
    rb->mass = -1;
    rb->linearDrag = std::numeric_limits<float>::quiet_NaN();
    // The fields stay bad for five steps, so a message written on every step would be counted five
    // times.
    e.Steps(5, 0.02);
    EXPECT_EQ(log.Count("mass must be above 0"), 1);
    EXPECT_EQ(log.Count("linear drag must not be negative"), 1);
    b2Body* b = e->physics2D().world().GetBodyList();
    EXPECT_EQ(b->GetMass(), 1);
    EXPECT_EQ(b->GetLinearDamping(), 0);

    rb->mass = 3;
    // A good mass and a bad position are pending together: the mass must get through although the
    // position is refused.
    rb->transform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
    e.Steps(3, 0.02);
    EXPECT_FLOAT_EQ(b->GetMass(), 3);
    EXPECT_EQ(log.Count("is not finite"), 1);
    EXPECT_TRUE(std::isfinite(b->GetPosition().x));

    // An object can have one body only. The second component logs an error and the body count
    // stays at 1.
    auto* second = rb->gameObject().AddComponent<eng::Rigidbody2D>();
    (void)second;
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "already has a rigid body"));
    EXPECT_EQ(e->physics2D().BodyCount(), 1);
}

TEST_F(Bodies, SceneDataBuildsBodiesCollidersAndJoints) {
    // The joint refers to a body on a child that comes after it in the data. The suspension leaves
    // out its damping ratio, to show that a partly filled group keeps its other defaults.
    e.WriteAsset("resources/Rig.json", R"({
      "name": "Rig",
      "components": [
        { "type": "Rigidbody2D", "fields": { "bodyType": "Kinematic", "angularDrag": 0.5 } },
        { "type": "BoxCollider2D", "fields": { "size": [2, 1], "isTrigger": true,
            "material": { "friction": 0.1, "bounciness": 0.5 } } },
        { "type": "WheelJoint2D", "fields": { "connectedBody": "@Wheel:Rigidbody2D",
            "anchor": [0.5, -0.2], "useMotor": true,
            "motor": { "motorSpeed": -90, "maxMotorTorque": 50 },
            "suspension": { "frequency": 8, "angle": 80 } } } ],
      "children": [ { "name": "Wheel", "position": [0.5, -0.2],
        "components": [ { "type": "Rigidbody2D" },
                        { "type": "CircleCollider2D", "fields": { "radius": 0.2 } },
                        { "type": "PolygonCollider2D", "fields": { "points": [[0,0],[1,0],[0,1]] } },
                        { "type": "EdgeCollider2D", "fields": { "points": [[0,0],[1,0]] } } ] } ]
    })");
    eng::LogCapture log;
    auto* rig = e->Instantiate("Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    auto* rb = rig->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, eng::RigidbodyType2D::Kinematic);
    auto* box = rig->GetComponent<eng::BoxCollider2D>();
    EXPECT_FLOAT_EQ(box->material.bounciness, 0.5f);
    auto* joint = rig->GetComponent<eng::WheelJoint2D>();
    EXPECT_EQ(joint->connectedBody, rig->Find("Wheel")->GetComponent<eng::Rigidbody2D>());
    EXPECT_FLOAT_EQ(joint->suspension.angle, 80);
    EXPECT_FLOAT_EQ(joint->suspension.dampingRatio, 0.7f);
    // No step has been run, so the joint and both bodies must be counted right after Instantiate.
    EXPECT_EQ(e->physics2D().JointCount(), 1);
    EXPECT_EQ(e->physics2D().BodyCount(), 2);
}

}  // namespace

/*
 * Checks collider shapes mostly by dropping bodies and reading where they come to rest, adding
 * fixture counts, point queries and captured log text where a height alone would prove too little.
 * A fixture lays a ground edge at y 0, so a settled object's y is the distance from its origin
 * down to its lowest point. Tests add a component, set its shape fields, then step or sync,
 * because that is when fixtures are built. Later edits to fields or transforms are followed by
 * more steps, to show that existing shapes are brought up to date.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

struct Colliders : ::testing::Test {
    TestEngine e;
    Colliders() {
        auto* ground = e->CreateObject("Ground");
        ground->AddComponent<eng::EdgeCollider2D>()->points = {{-10, 0}, {10, 0}};
    }
    // The body goes on before the collider, and no step runs in here, so the caller can still set
    // size, points or material on the returned collider before its first fixture is built.
    template <class C>
    C* Falling(const char* name, eng::Vec3 at, eng::Vec3 scale = {1, 1, 1}) {
        auto* o = e->CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
        o->AddComponent<eng::Rigidbody2D>();
        return o->AddComponent<C>();
    }
    float Y(eng::Component* c) { return c->transform().position().y; }
};

TEST_F(Colliders, WorldScaleIsBakedIntoShapes) {
    auto* box = Falling<eng::BoxCollider2D>("Box", {-4, 2, 0}, {2, 3, 1});      // 2 x 3
    // The 0.5 radius is multiplied by the x scale of 3 although y is 1: a circle stays round, so
    // it rests at 1.5.
    auto* ball = Falling<eng::CircleCollider2D>("Ball", {0, 2, 0}, {3, 1, 1});  // radius 1.5
    auto* poly = Falling<eng::PolygonCollider2D>("Tri", {4, 2, 0}, {1, 2, 1});
    poly->points = {{-0.5f, 0}, {0.5f, 0}, {0, 0.5f}};  // base at y 0 in local space
    // With y scaled by 2, the base lands at (0 - 0.25) * 2 = -0.5 below the origin, hence the rest
    // height of 0.5. An unscaled offset would give 0.25.
    poly->offset = {0, -0.25f};
    e.Steps(120, 0.02);
    EXPECT_NEAR(Y(box), 1.5f, 0.02f);
    EXPECT_NEAR(Y(ball), 1.5f, 0.02f);
    EXPECT_NEAR(Y(poly), 0.5f, 0.02f) << "the offset is scaled with the points";

    // Rescaled at run time: rebuilt at the next step.
    ball->transform().SetLocalScale({1, 1, 1});
    e.Steps(60, 0.02);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

TEST_F(Colliders, ChildCollidersBelongToTheBodyAboveThem) {
    auto* car = e->CreateObject("Car");
    car->transform().SetPosition({0, 3, 0});
    auto* rb = car->AddComponent<eng::Rigidbody2D>();
    auto* bumper = e->CreateObject("Bumper", &car->transform());
    bumper->transform().SetLocalPosition({1, 0, 0});
    bumper->transform().SetLocalEulerZ(90);
    auto* box = bumper->AddComponent<eng::BoxCollider2D>();
    box->size = {1, 0.2f};  // turned upright by its object
    // Builds the bodies without advancing time, so the point checks below see the car at its
    // starting height.
    e->physics2D().Sync();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(e->physics2D().BodyCount(), 2);  // the car and the ground
    // Turned by 90 degrees about (1, 3), the box covers x 0.9 to 1.1 and y 2.5 to 3.5. The first
    // point is inside that; the second would be inside only if the rotation were ignored.
    EXPECT_TRUE(box->OverlapPoint({1.05f, 3.45f}));
    EXPECT_FALSE(box->OverlapPoint({1.45f, 3.05f}));
    e.Steps(100, 0.02);
    EXPECT_EQ(bumper->transform().localPosition(), (eng::Vec3{1, 0, 0}))
        << "children are not moved";
    EXPECT_NEAR(bumper->transform().position().y, 0.5f, 0.05f);  // resting on its bumper
}

TEST_F(Colliders, CollidersWithoutABodyFollowTheirTransforms) {
    auto* shelf = e->CreateObject("Shelf");
    shelf->transform().SetPosition({20, 1, 0});
    auto* box = shelf->AddComponent<eng::BoxCollider2D>();
    box->size = {2, 0.2f};
    auto* ball = Falling<eng::CircleCollider2D>("Ball", {0, 3, 0});
    e.Steps(5, 0.02);
    // After 5 steps (0.1 s) the ball has fallen about 0.05, so its bottom is still far above the
    // shelf's top at 1 + 0.1 = 1.1.
    shelf->transform().SetPosition({0, 1, 0});  // slides under the falling ball
    e.Steps(100, 0.02);
    EXPECT_NEAR(Y(ball), 1.1f + 0.5f, 0.02f);
    // Disabling must take away the support of a ball already at rest, which then drops from 1.6 to
    // 0.5.
    box->SetEnabled(false);
    e.Steps(100, 0.02);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

TEST_F(Colliders, MaterialsSetFrictionAndBounce) {
    auto* bouncy = Falling<eng::CircleCollider2D>("Bouncy", {-2, 2.5f, 0});
    bouncy->material.bounciness = 1;
    auto* dull = Falling<eng::CircleCollider2D>("Dull", {2, 2.5f, 0});
    float highest = 0;
    // A fall of 2.0 takes about 0.64 s, or 32 steps. Sampling starts after the landing so that the
    // starting height of 2.5 cannot pass for a bounce; the next 60 steps include the top of the
    // rebound.
    e.Steps(40, 0.02);  // both have landed once
    for (int i = 0; i < 60; ++i) {
        e.Step(0.02);
        highest = std::max(highest, Y(bouncy));
    }
    EXPECT_GT(highest, 1.8f);
    EXPECT_NEAR(Y(dull), 0.5f, 0.01f);

    // Sliding boxes on a slope of 20 degrees: stuck with friction 1, gliding with 0.
    auto* slope = e->CreateObject("Slope");
    slope->transform().SetPosition({0, -20, 0});
    // A negative angle turns clockwise, so downhill is towards positive x. Holding still at 20
    // degrees needs a friction of at least tan 20, about 0.36.
    slope->transform().SetLocalEulerZ(-20);
    slope->AddComponent<eng::BoxCollider2D>()->size = {40, 1};
    auto* sticky = Falling<eng::BoxCollider2D>("Sticky", {-5, -17, 0});
    sticky->material.friction = 1;
    // Being downhill of the other box, the gliding one moves away and cannot push it.
    auto* slick = Falling<eng::BoxCollider2D>("Slick", {2, -19.5f, 0});  // further down
    slick->material.friction = 0;
    // Both boxes are tilted like the slope before the first step, so they land flat instead of
    // tipping on a corner.
    sticky->transform().SetLocalEulerZ(-20);
    slick->transform().SetLocalEulerZ(-20);
    // Lets the short drop onto the slope settle before the reference positions are taken.
    e.Steps(60, 0.02);
    float stickyX = sticky->transform().position().x, slickX = slick->transform().position().x;
    e.Steps(50, 0.02);
    EXPECT_NEAR(sticky->transform().position().x, stickyX, 0.01f);
    EXPECT_GT(slick->transform().position().x - slickX, 1.0f);
}

TEST_F(Colliders, UnusableShapesAreLoggedOnceAndLeftOut) {
    eng::LogCapture log;
    auto* flat = Falling<eng::BoxCollider2D>("Flat", {0, 2, 0});
    flat->size = {1, 0};
    auto* dot = Falling<eng::CircleCollider2D>("Dot", {2, 2, 0});
    dot->radius = -1;
    auto* line = Falling<eng::PolygonCollider2D>("Line", {4, 2, 0});
    line->points = {{0, 0}, {1, 1}};
    auto* bow = Falling<eng::PolygonCollider2D>("Bow", {6, 2, 0});
    bow->points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    // The bad shapes stay in place for 40 steps, so a message repeated at each step would break
    // the counts of 1 below.
    e.Steps(40, 0.02);
    EXPECT_EQ(log.Count("'Flat': box size must be above 0"), 1);
    EXPECT_EQ(log.Count("'Dot': circle radius must be above 0"), 1);
    EXPECT_EQ(log.Count("'Line': fewer than 3 distinct points"), 1);
    EXPECT_EQ(log.Count("'Bow': the outline crosses itself; using its convex hull"), 1);
    EXPECT_EQ(flat->FixtureCount() + dot->FixtureCount() + line->FixtureCount(), 0u);
    // The hull of the crossed outline is the unit square, which fits in one convex fixture. That
    // is why this collider is kept out of the zero sum above.
    EXPECT_EQ(bow->FixtureCount(), 1u);
    EXPECT_LT(Y(flat), 1.0f) << "no shape: it falls through the ground";

    flat->size = {1, 1};  // fixed: built at the next step
    e.Step(0.02);
    EXPECT_EQ(flat->FixtureCount(), 1u);
}

// An empty point list is a shape not set yet: stepped over quietly (and with
// no read through the empty list's null data), built once points arrive.
TEST_F(Colliders, EmptyPointListsWaitForTheirPoints) {
    eng::LogCapture log;
    auto* edge = Falling<eng::EdgeCollider2D>("Edge", {0, 2, 0});
    auto* poly = Falling<eng::PolygonCollider2D>("Poly", {2, 2, 0});
    // Covers the path of a collider that has no Rigidbody2D to attach to.
    auto* loose = e->CreateObject("Loose")->AddComponent<eng::EdgeCollider2D>();  // no body
    e.Steps(5, 0.02);
    EXPECT_EQ(edge->FixtureCount() + poly->FixtureCount() + loose->FixtureCount(), 0u);
    // Unlike the two-point polygon in the previous test, which is an error, an empty list must log
    // none.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);

    edge->points = {{-0.5f, 0}, {0.5f, 0}};
    poly->points = {{0, 0}, {1, 0}, {0, 1}};
    loose->points = {{0, 0}, {1, 0}};
    e.Step(0.02);
    EXPECT_EQ(edge->FixtureCount(), 1u);
    EXPECT_EQ(poly->FixtureCount(), 1u);
    EXPECT_EQ(loose->FixtureCount(), 1u);
    edge->points.clear();  // emptied again: its fixture goes
    e.Step(0.02);
    EXPECT_EQ(edge->FixtureCount(), 0u);
}

}  // namespace

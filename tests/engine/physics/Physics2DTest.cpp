// Contact dispatch and point queries of the 2D physics world.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::TestEngine;

class Recorder : public eng::Behaviour, public eng::ContactListener2D {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(eng::Collider2D&)> onEnter;

    void OnTriggerEnter2D(eng::Collider2D& other) override {
        Write("trigger enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(eng::Collider2D& other) override { Write("trigger exit", other); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        Write("collision enter", *c.other);
        lastOtherBody = c.otherRigidbody;
        if (onEnter) onEnter(*c.other);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override {
        Write("collision exit", *c.other);
    }
    eng::Rigidbody2D* lastOtherBody = nullptr;

private:
    void Write(const char* what, eng::Collider2D& other) {
        log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name() + " @" +
                       std::to_string(engine().clock().FrameCount()));
    }
};

struct Contacts : ::testing::Test {
    TestEngine e;
    std::vector<std::string> log;

    Recorder* Listen(eng::GameObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // A ball (its collider on a child of the body) falling from `y`.
    eng::GameObject* Ball(float y) {
        auto* ball = e->CreateObject("Ball");
        ball->transform().SetPosition({0, y, 0});
        ball->AddComponent<eng::Rigidbody2D>();
        auto* shape = e->CreateObject("BallShape", &ball->transform());
        shape->AddComponent<eng::CircleCollider2D>()->radius = 0.25f;
        Listen(ball);
        Listen(shape);
        return ball;
    }
    eng::GameObject* Ground() {
        auto* g = e->CreateObject("Ground");
        g->AddComponent<eng::EdgeCollider2D>()->points = {{-5, 0}, {5, 0}};
        Listen(g);
        return g;
    }
    void Frames(int n) { e.Steps(n, 0.02); }
};

TEST_F(Contacts, SplitTriggerGivesOneEnterAndOneExitDeliveredAfterTheStep) {
    // An L-shaped trigger in two convex pieces, on its own (no body).
    auto* gate = e->CreateObject("Gate");
    auto* poly = gate->AddComponent<eng::PolygonCollider2D>();
    poly->isTrigger = true;
    poly->points = {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}};
    Listen(gate);
    eng::GameObject* ball = Ball(3);
    int enteredAt = -1;
    std::vector<float> bottoms;  // the ball's lowest point at each frame's start
    for (int frame = 0; frame < 120 && log.size() < 6; ++frame) {
        bottoms.push_back(ball->transform().position().y - 0.25f);
        e.Step(0.02);
        if (enteredAt < 0 && !log.empty()) enteredAt = frame;
    }
    // Box2D evaluates a new overlap in the step after the one that made it:
    // touching at the start of the reporting frame, apart one frame earlier.
    ASSERT_GT(enteredAt, 1);
    EXPECT_LE(bottoms[enteredAt], 1.0f);
    EXPECT_GT(bottoms[enteredAt - 1], 1.0f);
    ASSERT_EQ(poly->FixtureCount(), 2u);
    ASSERT_EQ(log.size(), 6u);
    // The collider made first speaks first; then the other collider's object,
    // then its body's object.
    std::string at = " @" + std::to_string(enteredAt);
    EXPECT_EQ(log[0], "Gate trigger enter BallShape" + at);
    EXPECT_EQ(log[1], "BallShape trigger enter Gate" + at);
    EXPECT_EQ(log[2], "Ball trigger enter Gate" + at);
    EXPECT_EQ(log[3].substr(0, 27), "Gate trigger exit BallShape");
    EXPECT_EQ(log[5].substr(0, 22), "Ball trigger exit Gate");
    EXPECT_LT(ball->transform().position().y, -1.0f);  // a trigger does not hold it up
}

TEST_F(Contacts, CollisionsNameTheOtherBodyAndEndWhenMovedApart) {
    Ground();
    eng::GameObject* ball = Ball(0.6f);
    Frames(30);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].substr(0, 31), "Ground collision enter BallShap");
    EXPECT_EQ(log[2].substr(0, 29), "Ball collision enter Ground @");
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);  // resting on the edge
    auto* groundRecorder = e->Find("Ground")->GetComponent<Recorder>();
    EXPECT_EQ(groundRecorder->lastOtherBody, ball->GetComponent<eng::Rigidbody2D>());

    ball->transform().SetPosition({0, 3, 0});  // a teleport
    Frames(1);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3].substr(0, 30), "Ground collision exit BallShap");
}

TEST_F(Contacts, RemovingOrHidingAColliderDeliversItsExitAtOnce) {
    auto* zone = e->CreateObject("Zone");
    auto* box = zone->AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {4, 4};
    Listen(zone);
    eng::GameObject* ball = Ball(0);
    ball->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
    Frames(2);
    ASSERT_EQ(log.size(), 3u);

    box->SetEnabled(false);  // outside any step
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3], "Zone trigger exit BallShape @1");
    EXPECT_EQ(log[5], "Ball trigger exit Zone @1");
    box->SetEnabled(true);
    Frames(1);
    ASSERT_EQ(log.size(), 9u);  // in again

    // Hidden: the hidden side hears nothing, the other side hears the exit.
    ball->SetActive(false);
    ASSERT_EQ(log.size(), 10u);
    EXPECT_EQ(log[9], "Zone trigger exit BallShape @2");
    ball->SetActive(true);
    Frames(1);
    size_t before = log.size();
    zone->RemoveComponent(box);
    ASSERT_EQ(log.size(), before + 3);
    EXPECT_EQ(log[before], "Zone trigger exit BallShape @3");
    Frames(2);
    EXPECT_EQ(log.size(), before + 3);  // nothing later
}

TEST_F(Contacts, ListenersMayChangeTheWorldDuringDispatch) {
    // A pick-up that switches its collider off and hides when touched, and a
    // second pick-up whose listener adds a collider to the ball.
    auto* coin = e->CreateObject("Coin");
    auto* coinBox = coin->AddComponent<eng::BoxCollider2D>();
    coinBox->isTrigger = true;
    Listen(coin)->onEnter = [&](eng::Collider2D&) {
        coinBox->SetEnabled(false);
        coin->SetActive(false);
    };
    auto* can = e->CreateObject("Can");
    can->transform().SetPosition({0, -2, 0});
    auto* canBox = can->AddComponent<eng::BoxCollider2D>();
    canBox->isTrigger = true;
    eng::GameObject* ball = Ball(2);
    eng::CircleCollider2D* added = nullptr;
    Listen(can)->onEnter = [&](eng::Collider2D& other) {
        if (!added) added = other.gameObject().AddComponent<eng::CircleCollider2D>();
        can->RemoveComponent(canBox);
    };
    Frames(100);
    EXPECT_FALSE(coin->activeSelf());
    auto starts = [&](const std::string& prefix) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(starts("Coin trigger enter"), 1);
    EXPECT_EQ(starts("BallShape trigger exit Coin"), 1);  // delivered in the same dispatch
    ASSERT_NE(added, nullptr);
    EXPECT_GT(added->FixtureCount(), 0u);
    EXPECT_EQ(can->GetComponent<eng::BoxCollider2D>(), nullptr);  // removed and gone
    EXPECT_LT(ball->transform().position().y, -3.0f);
}

TEST(Physics2DQuery, OverlapPointAnswersTheFrontMostCollider) {
    TestEngine e;
    auto make = [&](const char* name, float z, int layer) {
        auto* o = e->CreateObject(name);
        o->transform().SetPosition({0, 0, z});
        o->SetLayer(layer);
        return o->AddComponent<eng::BoxCollider2D>();
    };
    auto* back = make("Back", 2, 0);
    auto* front = make("Front", -1, 3);
    auto* middle = make("Middle", 0, 0);
    middle->isTrigger = true;
    auto* tie = make("Tie", -1, 3);
    (void)back;
    (void)tie;
    eng::Physics2D& p = e->physics2D();
    EXPECT_EQ(p.OverlapPoint({0.2f, 0.3f}), front);               // ties go to the first made
    EXPECT_EQ(p.OverlapPoint({0.2f, 0.3f}, ~(1u << 3)), middle);  // triggers count
    front->SetEnabled(false);
    EXPECT_EQ(p.OverlapPoint({0.2f, 0.3f}), tie);
    EXPECT_EQ(p.OverlapPoint({3, 3}), nullptr);

    // Moved by code: found there at once, without a step.
    middle->gameObject().transform().SetPosition({5, 5, -5});
    EXPECT_EQ(p.OverlapPoint({5.1f, 4.9f}), middle);
    EXPECT_TRUE(middle->OverlapPoint({5.4f, 5.4f}));
    EXPECT_FALSE(middle->OverlapPoint({5.6f, 5}));
}

}  // namespace

/*
 * Steps a test engine by fixed amounts of time and checks how many particles live and where they
 * are, through emission, bursts, gravity, stopping and reactivation. The fixture gives its tests a
 * rate of 10 per second and a lifetime of 1 s, from which the expected counts follow. Emission
 * happens as the engine steps, except for a direct Emit, so settings are made before the step that
 * should show them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

struct Particles : ::testing::Test {
    TestEngine e;
    eng::GameObject* o = nullptr;
    eng::ParticleSystem* ps = nullptr;
    void SetUp() override {
        o = e->CreateObject("Glitter");
        ps = o->AddComponent<eng::ParticleSystem>();
        ps->emission.rateOverTime = 10;
        ps->startLifetime = 1;
    }
};

TEST_F(Particles, EmitsAtItsRateAndParticlesDie) {
    e.Steps(10, 0.05);  // 0.5 s at 10 per second
    EXPECT_EQ(ps->particleCount(), 5);
    e.Steps(20, 0.05);  // lifetime 1 s: the count settles at about rate x lifetime
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ps->emission.enabled = false;
    // 21 steps are 1.05 s, just past the 1 s lifetime, so even the last particle emitted has died.
    e.Steps(21, 0.05);
    EXPECT_EQ(ps->particleCount(), 0);
    // Turning the emission module off does not stop the system: isEmitting still reports true.
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(Particles, StartInsideTheCircleAndFallWithGravity) {
    o->transform().SetPosition({3, 4, 0});
    ps->shape.radius = 0.25f;
    // Without a start speed the new particles stay where they were placed, so the bounds show the
    // circle alone and gravity is the only motion.
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->Emit(50);
    eng::Bounds b = ps->bounds();
    EXPECT_LE(b.extents.x, 0.25f + ps->startSize);
    EXPECT_NEAR(b.center.x, 3, 0.1f);
    e.Step(0.1);
    EXPECT_LT(ps->bounds().center.y, 4 - 0.05f);
}

TEST_F(Particles, OneShotBurstRestartsWhenShownAgain) {
    ps->looping = false;
    ps->duration = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 12}};
    e.Step(0.02);
    EXPECT_EQ(ps->particleCount(), 12);
    // 1.2 s outlasts both the 0.5 s duration and the 1 s lifetime of the burst.
    e.Steps(60, 0.02);
    EXPECT_FALSE(ps->isPlaying());
    o->SetActive(false);
    o->SetActive(true);
    // Read before any step: reactivation itself leaves the system empty, and the burst comes with
    // the next step.
    EXPECT_EQ(ps->particleCount(), 0);
    e.Step(0.02);
    EXPECT_EQ(ps->particleCount(), 12);
    // Shown again mid-burst: cut and started over, never doubled.
    o->SetActive(false);
    o->SetActive(true);
    e.Step(0.02);
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(Particles, StopKeepsLiveParticlesUnlessCleared) {
    e.Steps(5, 0.1);
    int n = ps->particleCount();
    ASSERT_GT(n, 0);
    ps->Stop();
    e.Step(0.1);
    EXPECT_LE(ps->particleCount(), n);
    // The oldest particle is at most 0.6 s old here, so none has reached its lifetime.
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    e.Step(0.1);
    // 0.1 s at 10 per second gives exactly one.
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST(ParticlesDeterminism, SameSceneSameParticles) {
    auto run = [] {
        TestEngine e;
        auto* ps = e->CreateObject("P")->AddComponent<eng::ParticleSystem>();
        e.Steps(30);
        return ps->bounds();
    };
    // Each run has its own engine and sets no seed. The bounds are compared exactly, so any
    // difference in the random sequence between runs would show.
    EXPECT_EQ(run(), run());
}

}  // namespace

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/repair/levels/C_LiftCar.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDt = 1.0 / 16;

struct Lift {
    testing_support::TestEngine t;
    eng::GameObject* root = t->CreateObject("Lift");
    eng::Transform* car = &t->CreateObject("Car", &root->transform())->transform();
    eng::Transform* hood = &t->CreateObject("Hood", car)->transform();
    game::C_LiftCar* lift = nullptr;

    Lift() {
        car->SetLocalPosition({0.3f, 0.1f, 2});
        lift = root->AddComponent<game::C_LiftCar>();
        lift->mt_car = car;
        lift->mt_capot = hood;
    }
};

// Every 10 s the car floats to a new height in [-0.02, 0.25] and the hood to a
// new scale in [0.9, 1.1], each drift starting where the last one ended.
TEST(C_LiftCar, DriftsWithoutJumpsForAsLongAsItIsShown) {
    Lift l;
    float y = l.car->localPosition().y;
    int drifts = 0;
    float lastTime = l.lift->m_time;
    for (int frame = 0; frame < 16 * 35; ++frame) {
        l.t.Step(kDt);
        const eng::Vec3 p = l.car->localPosition();
        EXPECT_LT(std::fabs(p.y - y), 0.01f) << "frame " << frame;
        y = p.y;
        EXPECT_FLOAT_EQ(p.x, 0.3f);
        EXPECT_FLOAT_EQ(p.z, 2);
        const float s = l.hood->localScale().x;
        EXPECT_FLOAT_EQ(l.hood->localScale().y, s);
        if (l.lift->m_time < lastTime) {
            ++drifts;
            if (drifts == 1) {
                EXPECT_EQ(frame, 0);  // drawn on the first frame
            }
        }
        lastTime = l.lift->m_time;
        if (drifts > 1 || l.lift->m_time > 0.99f) {
            // A drift's end stays inside the ranges.
            EXPECT_GE(y, -0.02f - 1e-5f);
            EXPECT_LE(y, 0.25f + 1e-5f);
            EXPECT_GE(s, 0.9f - 1e-5f);
            EXPECT_LE(s, 1.1f + 1e-5f);
        }
    }
    EXPECT_EQ(drifts, 4);  // at 0, 10, 20 and 30 s
}

TEST(C_LiftCar, AHiddenLiftHoldsStillAndGoesOnFromThere) {
    Lift l;
    l.t.Steps(40, kDt);
    const float y = l.car->localPosition().y;
    const float time = l.lift->m_time;
    l.root->SetActive(false);
    l.t.Steps(80, kDt);
    EXPECT_FLOAT_EQ(l.car->localPosition().y, y);
    l.root->SetActive(true);
    l.t.Steps(2, kDt);
    // The drift goes on from where it was cut off, not from a new one.
    EXPECT_GT(l.lift->m_time, time);
    EXPECT_LE(l.lift->m_time, time + 2 * 0.1f * static_cast<float>(kDt) + 1e-6f);
    EXPECT_LT(std::fabs(l.car->localPosition().y - y), 0.01f);
}

}  // namespace

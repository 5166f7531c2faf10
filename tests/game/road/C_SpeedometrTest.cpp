/*
 * Sets the motor speed by hand, runs one update of the gauge and compares the needle's angle with
 * the expected one.
 */
#include "engine/core/Transform.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/road/C_Speedometr.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

namespace {

TEST(C_Speedometr, TheNeedleFollowsTheMotorSpeed) {
    struct Case {
        // For -500 the ratio is -1, whose arctangent is -45 degrees, doubled to -90.
        float speed, degrees;
    };
    // 2 x atan(speed / 500) about z.
    const Case cases[] = {{0, 0}, {-500, -90}, {-2000, -151.9275f}};
    testing_support::RoadTrip t;
    t.Start();
    // The cast to a reference throws if gauge 1 is not the speedometer.
    auto& gauge = dynamic_cast<game::C_Speedometr&>(*t.road().c_preborWorks[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        t.physics().m_speed = c.speed;
        gauge.f_Work();
        EXPECT_NEAR(gauge.mt_arrow->localEulerZ(), c.degrees, 0.01f);
    }
}

}  // namespace

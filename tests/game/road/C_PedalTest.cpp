#include "engine/core/GameObject.h"
#include "game/core/C_Button.h"
#include "game/core/C_UI.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Physics.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RoadTrip;
constexpr double kDt = RoadTrip::kDt;

TEST(C_Pedal, HiddenWhileHeldItLetsGoAndTheNextTripIsNotHeld) {
    RoadTrip t;
    t.StartDriving();
    t.fuel().m_fuelRnd = 0;
    game::C_Pedal& gas = t.pedal(0);
    t.PressPedal(0, 1);
    t.e.Steps(30, kDt);
    ASSERT_TRUE(gas.f_IsHeld());
    EXPECT_LT(t.physics().m_speed, -900);

    // The other hand taps back to the menu; the gas finger stays down.
    t.Tap(t.button(5).gameObject(), kDt);
    ASSERT_TRUE(t.InMenu());
    EXPECT_FALSE(gas.f_IsHeld());
    EXPECT_FALSE(t.road().m_clik);

    // On the road again with that finger still down: the car only cruises.
    t.StartDriving();
    t.fuel().m_fuelRnd = 0;
    t.e.Steps(150, kDt);
    EXPECT_FALSE(gas.f_IsHeld());
    EXPECT_NEAR(t.physics().m_speed, -500, 2);
    t.ReleasePedal(0, 1);
    t.e.Step(kDt);

    // New fingers hold both pedals at once, each its own.
    t.PressPedal(0, 2);
    t.PressPedal(1, 3);
    t.e.Steps(5, kDt);
    EXPECT_TRUE(gas.f_IsHeld());
    EXPECT_TRUE(t.pedal(1).f_IsHeld());
    t.ReleasePedal(1, 3);
    t.e.Steps(30, kDt);
    EXPECT_TRUE(gas.f_IsHeld());
    EXPECT_FALSE(t.pedal(1).f_IsHeld());
    EXPECT_LT(t.physics().m_speed, -900);
}

}  // namespace

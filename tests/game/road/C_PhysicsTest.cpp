/*
 * Follows the car's physics rig through its life: built for a trip, taken down on the way to the
 * menu, and left in the poses it had before. PosesOf takes the snapshots to compare, and
 * DriveToTheFinish brings a trip to the point where the finish screen's buttons can be tapped,
 * which the next trip and the way back both need. The physics world's body and joint counts show
 * whether anything stays behind. The last test damages the rig before the trip and expects the
 * trip to end all the same.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_UI.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/road/C_Win.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using testing_support::RoadTrip;
constexpr double kDt = RoadTrip::kDt;

struct Pose {
    eng::Vec3 position;
    eng::Quat rotation;
    bool operator==(const Pose&) const = default;
};

// The wheels' local poses and the body's rotation.
std::array<Pose, 3> PosesOf(const game::C_Physics& rig) {
    auto local = [](const eng::GameObject* o) {
        return Pose{o->transform().localPosition(), o->transform().localRotation()};
    };
    // The body's position is left at zero on purpose, since only its rotation is compared; the
    // wheels are compared in both.
    return {Pose{{}, rig.mg_car->transform().localRotation()}, local(rig.mg_wheel[0]),
            local(rig.mg_wheel[1])};
}

// Drives with the gas down until the fuel runs out and the finish screen
// offers its buttons.
void DriveToTheFinish(RoadTrip& t) {
    t.fuel().m_fuelRnd = 60;
    t.PressPedal(0);
    const game::C_Button& back = *t.road().c_win->c_button[0];
    ASSERT_TRUE(t.StepUntil([&] { return back.mc_collider->isActiveAndEnabled(); }, 800, kDt));
    // Let go and stepped once, so that no finger is still on the pedal when the next trip starts.
    t.ReleasePedal(0);
    t.e.Step(kDt);
}

TEST(C_PhysicsRig, TwoTripsLeaveNoRigAndTheEditorPoses) {
    RoadTrip t;
    game::C_Physics& rig = *game::C_CarController::mc_this->c_usedCar->c_phisics;
    // Taken before the first trip, while no body exists yet, so it holds the poses as loaded.
    const std::array<Pose, 3> editor = PosesOf(rig);
    eng::Physics2D& physics = t.e->physics2D();
    EXPECT_EQ(physics.BodyCount(), 0);

    std::array<eng::Vec2, 2> anchors;
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        if (trip == 1) {
            t.Start();
        } else {
            t.DriveAgain();
        }
        ASSERT_TRUE(rig.f_IsBuilt());
        // Built from the editor poses: the same anchors on every trip.
        for (size_t i = 0; i < 2; ++i) {
            // The first trip records the anchors and so compares them with themselves; the second
            // gives the check its meaning. Wheels left in their sagged places would lead to other
            // anchors there.
            if (trip == 1) anchors[i] = rig.mw_joint[i]->anchor;
            EXPECT_EQ(rig.mw_joint[i]->anchor, anchors[i]);
            EXPECT_TRUE(rig.mw_joint[i]->IsBuilt());
        }
        // The springs sag and the body tilts on the road.
        t.e.Steps(50, kDt);
        // Shows that the drive really changed the poses; otherwise finding them restored at the
        // end would prove nothing.
        EXPECT_NE(PosesOf(rig), editor);
        DriveToTheFinish(t);
    }
    t.Tap(t.road().c_win->c_button[0]->gameObject(), kDt);
    ASSERT_TRUE(t.InMenu());
    EXPECT_FALSE(rig.f_IsBuilt());
    EXPECT_EQ(physics.BodyCount(), 0);
    EXPECT_EQ(physics.JointCount(), 0);
    EXPECT_EQ(PosesOf(rig), editor);
    // The menu shows the car whole again: body, touch collider.
    EXPECT_TRUE(rig.mg_car->activeInHierarchy());
    EXPECT_NE(game::C_CarController::mc_this->c_usedCar->mc_collider, nullptr);
}

TEST(C_PhysicsRig, ACarWithoutAUsableRigStandsAndItsTripStillEnds) {
    struct Case {
        const char* name;
        void (*breakIt)(game::C_Car&);
        const char* logged;
    };
    const Case cases[] = {
        {"no rig", [](game::C_Car& car) { car.c_phisics = nullptr; },
         "C_Fuel: f_Work: ERROR : the car on the road has no physics rig"},
        {"a wheel missing", [](game::C_Car& car) { car.c_phisics->mg_wheel[1] = nullptr; },
         "no wheel 1 (mg_wheel); the car stays without physics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the trip, so that it also hears what is logged while the trip is set up.
        eng::LogCapture log;
        RoadTrip t;
        // Has to come before Start, because the rig is built when the trip begins.
        c.breakIt(*game::C_CarController::mc_this->c_usedCar);
        t.Start();
        // The fuel burns although the car stands still, and that alone brings the finish screen,
        // with 0 km driven.
        t.fuel().m_fuelRnd = 90;
        const game::C_Button& back = *t.road().c_win->c_button[0];
        ASSERT_TRUE(t.StepUntil([&] { return back.mc_collider->isActiveAndEnabled(); }, 600, kDt));
        EXPECT_EQ(t.e->physics2D().JointCount(), 0);
        EXPECT_EQ(t.road().m_km, 0);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
        // And back in the menu as ever.
        t.Tap(back.gameObject(), kDt);
        EXPECT_TRUE(t.InMenu());
    }
}

}  // namespace

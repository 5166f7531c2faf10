#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Particle.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/steering/C_SteeringWheel.h"
#include "game/repair/steering/C_SteeringWheelProblem.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SurfaceScene;

constexpr int kSalon = game::C_GameMananger::kLevelSalon;

struct WheelScene : SurfaceScene {
    WheelScene()
        : slot(EnterWith(kSalon, "SteeringWheel")),
          wheel(dynamic_cast<game::C_SteeringWheel&>(Take(slot))),
          place(*wheel.f_Target()) {}

    eng::Vec2 PlaceAt() const { return place.transform().position().xy(); }
    float Alpha() const { return place.ms_spriteRenderer->color.a; }
    float Panel() const { return place.mt_scalePanel->localScale().x; }
    float Needle() const { return game::f_TurnValue(place.mt_arrow->localRotation()); }
    float Key() const { return game::f_TurnValue(wheel.mt_keyWork->localRotation()); }
    bool Pickable() const { return wheel.mc_collider->isActiveAndEnabled(); }
    void DropOn(eng::Vec2 world) {
        Press(wheel);
        MoveRayTo(wheel, world);
        Release();
    }
    // Drops the wheel on its place and steps until the key rests.
    void Mount() {
        DropOn(PlaceAt());
        ASSERT_TRUE(StepUntil([&] { return Resting(wheel) && wheel.m_steerring; }, 40, dt));
    }

    int slot;
    game::C_SteeringWheel& wheel;
    game::C_SteeringWheelProblem& place;
};

// Carried, the wheel's ghost blinks on the dashboard (alpha 0 -> 1 -> 0 over
// 2 s); dropped away from it the wheel flies home and the ghost goes;
// dropped on the edge of the place it glides in over 0.5 s, however the
// finger goes on, is mounted whole, and the key pops in at the rest place.
TEST(C_SteeringWheel, DroppedFarItFliesBackDroppedNearItGlidesIntoPlace) {
    eng::LogCapture log;
    WheelScene g;
    const auto sprite =
        g.wheel.ms_sprite[static_cast<size_t>(game::C_MG_Salon::mc_this->m_idSalon)];
    // On the bar the wheel is missing from the dashboard and in the tool.
    EXPECT_TRUE(g.place.gameObject().activeSelf());
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, nullptr);
    EXPECT_EQ(g.wheel.ms_spriteRenderer->sprite, sprite);

    g.Press(g.wheel);
    EXPECT_TRUE(g.place.mc_collider->enabled());
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, sprite);
    g.e.Steps(8, g.dt);  // 0.5 s
    EXPECT_NEAR(g.Alpha(), 0.5f, 1e-4);
    g.e.Steps(8, g.dt);
    EXPECT_NEAR(g.Alpha(), 1, 1e-4);
    g.e.Steps(16, g.dt);
    EXPECT_NEAR(g.Alpha(), 0, 1e-4);

    g.MoveRayTo(g.wheel, {-1.2f, 0.6f});
    g.Release();
    EXPECT_FALSE(g.place.mc_collider->enabled());
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, nullptr);
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(g.wheel); }, 20, g.dt));
    EXPECT_FALSE(g.wheel.m_steerring);

    // Just inside the box's corner.
    const eng::Vec2 edge = g.PlaceAt() + eng::Vec2{0.2f, 0.18f};
    g.DropOn(edge);
    EXPECT_EQ(game::C_TouchController::mc_this->c_touch, nullptr);
    g.Press(g.wheel);  // the finger again: the gliding wheel cannot be taken
    EXPECT_EQ(game::C_TouchController::mc_this->c_touch, nullptr);
    g.Release();
    g.e.Steps(5, g.dt);
    EXPECT_FALSE(g.place.m_steerring);
    g.e.Step(g.dt);  // 8 frames of 1/16 s since the drop: 0.5 s
    EXPECT_TRUE(g.place.m_steerring);
    EXPECT_TRUE(g.wheel.m_steerring);
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, sprite);
    EXPECT_FLOAT_EQ(g.Alpha(), 1);
    EXPECT_FALSE(g.wheel.ms_spriteRenderer->enabled());
    EXPECT_TRUE(g.wheel.mg_key->activeSelf());
    EXPECT_FALSE(g.place.m_work);
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(g.wheel); }, 20, g.dt));
    EXPECT_FLOAT_EQ(g.Alpha(), 1);  // mounted: no more blinking
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The key pops the panel up when taken; on the dashboard it turns and moves
// the needle on, off it the needle and the key's sound stop and the needle
// keeps its place, also when the key is let go and taken again. After about
// 3.3 s on the place the car is fixed, the panel shrinks, and the let-go
// reports the slot once.
TEST(C_SteeringWheel, TheKeyOnTheDashboardMovesTheNeedleUntilTheFaultIsFixed) {
    eng::LogCapture log;
    WheelScene g;
    g.Mount();
    g.Press(g.wheel);
    g.e.Steps(6, g.dt);
    EXPECT_FLOAT_EQ(g.Panel(), 1);
    const float start = g.Needle();
    g.MoveRayTo(g.wheel, g.PlaceAt());
    g.e.Steps(8, g.dt);
    EXPECT_NE(g.Key(), 0);
    EXPECT_EQ(g.Other(), "Sound/Other/Key_0");
    const float moved = g.Needle();
    EXPECT_LT(moved, start);

    g.MoveRayTo(g.wheel, {-1.2f, 0.6f});
    g.e.Step(g.dt);
    const float away = g.Needle();
    g.e.Steps(8, g.dt);
    EXPECT_FLOAT_EQ(g.Needle(), away);
    EXPECT_EQ(g.Other(), "");
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(g.wheel); }, 20, g.dt));
    EXPECT_FLOAT_EQ(g.Needle(), away);
    EXPECT_FALSE(g.place.m_work);
    EXPECT_FLOAT_EQ(g.Panel(), 0);

    g.Press(g.wheel);
    const float before = g.place.m_step;
    int frames = 0;
    while (!g.place.m_work && frames < 80) {
        g.MoveRayTo(g.wheel, g.PlaceAt());
        ++frames;
    }
    ASSERT_TRUE(g.place.m_work);
    // 0.3 a second from where it stood, past 1.
    EXPECT_EQ(frames, static_cast<int>((1 - before) / (0.3f / 16)) + 1);
    EXPECT_EQ(game::C_Particle::mc_this->mt_trans->position().xy(), g.PlaceAt());
    EXPECT_FALSE(g.place.mc_collider->enabled());
    g.e.Steps(8, g.dt);
    EXPECT_FLOAT_EQ(g.Panel(), 0);
    EXPECT_EQ(g.Other(), "");
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().m_usedInstrument[g.slot]; }, 20, g.dt));
    g.e.Steps(20, g.dt);
    EXPECT_EQ(g.repairLevel(kSalon).m_workInstrument, 1);
    // Fixed, it stays mounted while the bar and the other tools come.
    EXPECT_TRUE(g.place.gameObject().activeSelf());
    EXPECT_NE(g.place.ms_spriteRenderer->sprite, nullptr);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Left with the back button once the wheel is mounted, the dashboard has lost
// its wheel again when the bar returns, and the tool comes out as the wheel.
TEST(C_SteeringWheel, LeftAfterMountingTheWheelIsMissingAgain) {
    WheelScene g;
    g.Mount();
    g.Press(g.wheel);
    g.MoveRayTo(g.wheel, g.PlaceAt());
    g.e.Steps(8, g.dt);
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(g.wheel); }, 20, g.dt));

    g.Tap(g.button(6).gameObject(), g.dt);  // backGarage
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    EXPECT_FALSE(g.place.m_steerring);
    EXPECT_EQ(g.place.m_step, 0);
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, nullptr);
    EXPECT_FLOAT_EQ(g.Panel(), 0);
    EXPECT_FLOAT_EQ(g.Needle(), g.place.ac_rotateArrow.Evaluate(0));

    EXPECT_EQ(&g.Take(g.slot), &g.wheel);
    EXPECT_FALSE(g.wheel.m_steerring);
    EXPECT_FALSE(g.wheel.mg_key->activeSelf());
    EXPECT_TRUE(g.wheel.ms_spriteRenderer->enabled());
    g.Mount();
    EXPECT_TRUE(g.place.m_steerring);
}

// Put away while it glides in, the wheel is not mounted and no key pops in
// over the returning bar; a ghost cut short leaves no faint intact wheel.
TEST(C_SteeringWheel, AGlideOrAGhostCutShortLeavesNothingBehind) {
    WheelScene g;
    g.DropOn(g.PlaceAt());
    g.Tap(g.button(6).gameObject(), g.dt);  // backGarage during the glide
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    g.e.Steps(16, g.dt);
    EXPECT_FALSE(g.wheel.gameObject().activeSelf());
    EXPECT_FALSE(g.wheel.m_steerring);
    EXPECT_FALSE(g.place.m_steerring);
    EXPECT_EQ(g.place.ms_spriteRenderer->sprite, nullptr);

    EXPECT_EQ(&g.Take(g.slot), &g.wheel);
    g.Press(g.wheel);
    g.e.Steps(8, g.dt);
    ASSERT_LT(g.Alpha(), 1);
    g.wheel.f_SetNotWork();
    EXPECT_FLOAT_EQ(g.Alpha(), 1);
    EXPECT_FALSE(g.place.mc_collider->enabled());
}

// Without the steering wheel on the bar the drawn interior keeps its wheel,
// whole and out of every ray's way, through the whole visit.
TEST(C_SteeringWheel, AnInteriorWithoutTheToolKeepsItsWheel) {
    eng::LogCapture log;
    SurfaceScene g;
    game::C_SteeringWheel& wheel = *game::C_MG_Salon::mc_this->c_steeringWheel;
    bool without = false;
    for (std::uint64_t seed = 1; seed < 40 && !without; ++seed) {
        g.e->random().Seed(seed);
        g.Enter(kSalon);
        // And a tool in slot 0 that is held over the interior, not one that
        // opens a close-up.
        const game::S_Problem* set = g.tools().l_usedInstrument[0]->f_GetProblem();
        without = set && !set->c_problem.empty();
        for (game::C_Instrument* tool : g.tools().l_usedInstrument)
            without &= tool != &wheel;
    }
    ASSERT_TRUE(without);
    game::C_SteeringWheelProblem& place = *wheel.f_Target();
    game::C_Instrument& other = g.Take(0);
    g.Press(other);
    g.MoveRayTo(other, place.transform().position().xy());
    g.e.Steps(4, g.dt);
    g.Release();
    g.e.Steps(20, g.dt);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(place.gameObject().activeInHierarchy());
        EXPECT_EQ(place.ms_spriteRenderer->sprite, wheel.f_Sprite());
        EXPECT_FLOAT_EQ(place.ms_spriteRenderer->color.a, 1);
        EXPECT_FALSE(place.mc_collider->enabled());
        g.Tap(g.button(6).gameObject(), g.dt);  // backGarage, the bar returns
        ASSERT_TRUE(
            g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    }
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A salon interior with no wheel or place of its own: logged once, the
// dashboard left alone, and the tool still plays to its report.
TEST(C_SteeringWheel, AnInteriorWithoutAPlaceIsLoggedAndTheToolStillEnds) {
    eng::LogCapture log;
    WheelScene g;
    g.wheel.c_target.resize(1);
    g.wheel.ms_sprite.resize(1);
    game::C_MG_Salon::mc_this->m_idSalon = 3;
    EXPECT_EQ(g.wheel.f_Target(), nullptr);
    EXPECT_EQ(g.wheel.f_Target(), nullptr);
    EXPECT_EQ(log.Count("has no c_target for salon interior 3"), 1);
    g.wheel.f_SetNotWork();
    g.wheel.f_ActivProblem(false);
    EXPECT_EQ(g.wheel.ms_spriteRenderer->sprite, nullptr);
    EXPECT_EQ(log.Count("has no ms_sprite for salon interior 3"), 1);
    // The tool's set for interior 3 is still there: its place, never reached.
    g.wheel.s_problem.resize(1);
    g.wheel.gameObject().SetActive(true);
    g.wheel.mt_trans->SetLocalScale({1, 1, 1});
    g.wheel.f_OffOnCollider(true);
    g.DropOn(g.PlaceAt());
    EXPECT_FALSE(g.wheel.m_steerring);
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().m_usedInstrument[g.slot]; }, 20, g.dt));
}

}  // namespace

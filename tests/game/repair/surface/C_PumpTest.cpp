#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_UI.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/C_Pump.h"
#include "game/repair/surface/C_Wheel.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SurfaceScene;

constexpr int kGarage = game::C_GameMananger::kLevelGarage;

struct PumpScene : SurfaceScene {
    PumpScene()
        : slot(EnterWith(kGarage, "Pump")),
          pump(dynamic_cast<game::C_Pump&>(Take(slot))),
          wheel(dynamic_cast<game::C_Wheel&>(
              *pump.f_GetProblem()->c_problem.at(static_cast<size_t>(pump.m_idProblem)))) {}

    eng::GameObject& CarWheel() const {
        return game::C_CarController::mc_this->c_usedCar->transform()
            .Find(wheel.m_carWheel)
            ->gameObject();
    }
    float Needle() const { return game::f_TurnValue(pump.mt_pumpArrpow->localRotation()); }
    bool Pickable() const { return pump.mc_collider->isActiveAndEnabled(); }
    void DropOn(eng::Vec2 world) {
        Press(pump);
        MoveRayTo(pump, world);
        Release();
    }
    eng::Vec2 WheelAt() const { return wheel.transform().position().xy(); }

    int slot;
    game::C_Pump& pump;
    game::C_Wheel& wheel;
};

TEST(C_Pump, DroppedBesideTheWheelItFliesHomeAndOnTheWheelItStays) {
    eng::LogCapture log;
    PumpScene g;
    // One wheel of the car is flat, drawn in place of the car's own.
    EXPECT_FALSE(g.wheel.m_work);
    EXPECT_TRUE(g.wheel.gameObject().activeSelf());
    EXPECT_FALSE(g.CarWheel().activeSelf());
    EXPECT_EQ(g.wheel.ms_spriteRenderer->sprite, g.wheel.ms_wheelSprite[0]);

    g.DropOn({-1.2f, 0.6f});
    EXPECT_FALSE(g.pump.m_workPump);
    g.e.Steps(12, g.dt);
    EXPECT_TRUE(g.Resting(g.pump));  // home again after its bounce
    EXPECT_FALSE(g.wheel.m_work);

    const eng::Transform& burst = *game::C_Particle::mc_this->mt_trans;
    g.DropOn(g.WheelAt());
    const eng::Vec2 dropped = g.pump.mt_trans->position().xy();
    EXPECT_TRUE(g.pump.m_workPump);
    EXPECT_EQ(g.pump.c_workWheel, &g.wheel);
    EXPECT_EQ(burst.position().xy(), g.WheelAt());
    // It stands where it was dropped; its handle comes up, then the hand
    // points at it and it can be pumped.
    EXPECT_FALSE(g.Pickable());
    ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(); }, 20, g.dt));
    EXPECT_EQ(g.pump.mt_trans->position().xy(), dropped);
    EXPECT_FLOAT_EQ(g.pump.mt_pumpWork->localPosition().y, g.pump.m_handleUp);
    eng::Vec2 hand = game::C_Help::mc_this->mt_trans->position().xy();
    EXPECT_NEAR(hand.x, dropped.x + g.pump.m_helpPump.x, 1e-5);
    EXPECT_NEAR(hand.y, dropped.y + g.pump.m_helpPump.y, 1e-5);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Each tap is one stroke: the tyre a sprite fuller, the needle on by 0.5 from
// where it stands, never back; a tap during a stroke does nothing. After the
// third the tyre is full, the car's wheel shows again and the pump flies home
// and is reported once.
TEST(C_Pump, ThreeTapsFillTheTyreWhileTheNeedleMovesOn) {
    PumpScene g;
    g.DropOn(g.WheelAt());
    float needle = g.Needle();
    EXPECT_NEAR(needle, -0.7f, 1e-5);
    for (int stroke = 1; stroke <= 3; ++stroke) {
        SCOPED_TRACE(stroke);
        ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(); }, 40, g.dt));
        g.Tap(g.pump.gameObject(), g.dt);
        EXPECT_FALSE(g.Pickable());
        g.Tap(g.pump.gameObject(), g.dt);  // during the stroke: nothing
        for (int i = 0; i < 24 && g.wheel.m_count < stroke; ++i) {
            ASSERT_GE(g.Needle(), needle - 1e-5f) << "the needle went back";
            needle = g.Needle();
            g.e.Step(g.dt);
        }
        EXPECT_EQ(g.wheel.m_count, stroke);
        EXPECT_NEAR(g.Needle(), -0.7f + 0.5f * static_cast<float>(stroke), 1e-4);
        needle = g.Needle();
        if (stroke < 3) {
            EXPECT_EQ(g.wheel.ms_spriteRenderer->sprite, g.wheel.ms_wheelSprite[stroke]);
            EXPECT_FALSE(g.CarWheel().activeSelf());
        }
    }
    EXPECT_TRUE(g.wheel.m_work);
    EXPECT_FALSE(g.wheel.gameObject().activeSelf());
    EXPECT_TRUE(g.CarWheel().activeSelf());
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().m_usedInstrument[g.slot]; }, 40, g.dt));
    g.e.Steps(20, g.dt);
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 1);
    EXPECT_FALSE(g.pump.gameObject().activeSelf());
}

// Put away standing on the wheel: the bar comes back with the same wheel flat
// from zero strokes and the pump free at rest, its needle back at the start.
TEST(C_Pump, PutAwayOnTheWheelItComesBackFreeAndTheTyreFlatAgain) {
    PumpScene g;
    const int flat = g.pump.m_idProblem;
    g.DropOn(g.WheelAt());
    ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(); }, 40, g.dt));
    g.Tap(g.pump.gameObject(), g.dt);
    ASSERT_TRUE(g.StepUntil([&] { return g.wheel.m_count == 1; }, 40, g.dt));
    g.e.Steps(20, g.dt);

    g.Tap(g.button(6).gameObject(), g.dt);  // backGarage
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 0);
    EXPECT_EQ(g.pump.m_idProblem, flat);
    EXPECT_EQ(g.wheel.m_count, 0);
    EXPECT_EQ(g.wheel.ms_spriteRenderer->sprite, g.wheel.ms_wheelSprite[0]);
    EXPECT_FALSE(g.pump.m_workPump);

    EXPECT_EQ(&g.Take(g.slot), &g.pump);
    EXPECT_NEAR(g.Needle(), -0.7f, 1e-5);
    EXPECT_FLOAT_EQ(g.pump.mt_pumpWork->localPosition().y, g.pump.m_handleDown);
    g.DropOn(g.WheelAt());
    EXPECT_TRUE(g.pump.m_workPump);
}

// Put away while it stands on the wheel waiting for a tap, the pump takes its
// help hand with it: the bar, the next tool and the menu show no hand
// pointing where the pump stood.
TEST(C_Pump, PutAwayOnTheWheelItTakesItsHelpHandAlong) {
    PumpScene g;
    g.DropOn(g.WheelAt());
    ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(); }, 40, g.dt));
    ASSERT_TRUE(game::C_Help::mc_this->mt_arrow->gameObject().activeSelf());

    g.Tap(g.button(6).gameObject(), g.dt);  // backGarage
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    EXPECT_FALSE(game::C_Help::mc_this->mt_arrow->gameObject().activeSelf());
    EXPECT_FALSE(game::C_Help::mc_this->mp_particle->emission.enabled);
}

// Leaving the garage with the tyre still flat gives the car its own wheel
// back, so the menu's car is whole.
TEST(C_Pump, LeavingWithAFlatTyreGivesTheCarItsWheelBack) {
    PumpScene g;
    EXPECT_FALSE(g.CarWheel().activeSelf());
    g.Enter(0);
    EXPECT_TRUE(g.CarWheel().activeSelf());
    EXPECT_FALSE(g.wheel.gameObject().activeSelf());
}

// A pump set with one wheel and a dent, a tyre with two sprites and none of
// its renderer: each is named at load, and the short tyre is full after its
// one stroke.
TEST(C_Pump, BadPumpAndWheelDataAreNamedAtLoad) {
    eng::LogCapture log;
    testing_support::TestEngine e;
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("resources/Pump.json", R"({"name": "Garage", "children": [
        {"name": "Wheel", "components": [{"type": "BoxCollider"}, {"type": "C_Wheel", "fields": {
            "ms_wheelSprite": ["Builtin/Circle", "Builtin/Square"]}}]},
        {"name": "Dent", "components": [{"type": "C_HammerProblem"}]},
        {"name": "Pump", "components": [{"type": "C_Pump", "fields": {
            "s_problem": [{"c_problem": ["@Wheel", "@Dent"]}, {"c_problem": ["@Wheel"]}]}}]}
    ]})");
    eng::GameObject* root = e->Instantiate("Pump");
    ASSERT_NE(root, nullptr);
    for (const char* line : {
             "'Garage/Wheel' C_Wheel.ms_wheelSprite holds 2 tyre sprites; a tyre needs 4",
             "'Garage/Wheel' C_Wheel.ms_spriteRenderer is not set",
             "'Garage/Pump' C_Pump.s_problem[0].c_problem[1] 'Garage/Dent' is no C_Wheel",
             "'Garage/Pump' C_Pump.s_problem[1] holds 1 wheels; a car has 2",
             "'Garage/Pump' C_Pump.mt_pumpWork is not set",
         }) {
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "RepairScene: " + std::string(line)))
            << line;
    }
    auto& wheel = *root->Find("Wheel")->GetComponent<game::C_Wheel>();
    wheel.f_ActivProblem(true);
    EXPECT_FALSE(wheel.m_work);
    EXPECT_TRUE(wheel.f_SetWork());
    EXPECT_TRUE(wheel.m_work);
}

}  // namespace

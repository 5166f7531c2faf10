#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/AutoplayFitted.h"
#include "game/core/C_Button.h"
#include "game/core/C_UI.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_DetailTarget.h"
#include "game/repair/fitted/C_Gear.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearProblem.h"
#include "game/repair/fitted/C_GearTarget.h"
#include "game/repair/fitted/C_KeyMuve.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PatchesProblem.h"
#include "game/repair/fitted/C_PathesMuve.h"
#include "game/repair/fitted/C_Suspension.h"
#include "game/repair/fitted/FittedScene.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::FittedScene;

// Put away with a part fitted, the suspension takes back only the part still
// on the tool: the fitted one is never shown again, its place stays whole,
// and brought back the tool lays out the other one only.
TEST(FittedSuspension, PutAwayTakesBackOnlyThePartsOnTheTool) {
    FittedScene g;
    auto& tool = dynamic_cast<game::C_Suspension&>(g.Choose(FittedScene::kBottom, "Suspension"));
    game::C_DetailMuve& spring = *tool.c_detailMuve[0];
    game::C_DetailMuve& shock = *tool.c_detailMuve[1];
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(shock); }, 20, g.dt));
    g.CarryHome(spring);
    ASSERT_TRUE(spring.c_target->m_work);
    EXPECT_FLOAT_EQ(spring.c_target->ms_spriteRender->color.a, 1);

    g.Tap(g.button(game::C_UI::kSlotBackGarage).gameObject(), g.dt);
    bool springSeen = false;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            springSeen |= spring.gameObject().activeSelf();
            return !g.tools().c_usedInstrument && g.ui().m_clik;
        },
        120, g.dt));
    EXPECT_FALSE(springSeen);
    EXPECT_FALSE(shock.gameObject().activeSelf());
    EXPECT_TRUE(spring.c_target->gameObject().activeSelf());  // fitted under the car

    g.ChooseSlot(g.slot);
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(shock); }, 20, g.dt));
    EXPECT_FALSE(spring.gameObject().activeSelf());
}

// Two bolts in, put away and brought back: those two stay in and the other
// two are laid out again, each after its own wait of 0.1 to 0.3 s.
TEST(FittedBolts, PutAwayAfterTwoBoltsKeepsThemIn) {
    FittedScene g;
    auto& tool = dynamic_cast<game::C_Bolts&>(g.Choose(FittedScene::kMotor, "BoltMotor"));
    auto bolt = [&](int i) -> game::C_BoltsMuve& {
        return *tool.c_boltsMuve[static_cast<size_t>(i)];
    };
    ASSERT_TRUE(g.StepUntil(
        [&] { return FittedScene::Home(bolt(0)) && FittedScene::Home(bolt(1)); }, 20, g.dt));
    g.CarryHome(bolt(0));
    g.CarryHome(bolt(1));
    EXPECT_EQ(tool.m_count, 2);
    g.Back();
    EXPECT_FALSE(tool.gameObject().activeSelf());
    // The bolts in stand in their holes while other tools are out.
    EXPECT_TRUE(bolt(0).c_target->gameObject().activeSelf());
    EXPECT_FALSE(bolt(2).c_target->gameObject().activeSelf());

    g.ChooseSlot(g.slot);
    EXPECT_EQ(tool.m_count, 2);
    EXPECT_FALSE(bolt(0).gameObject().activeSelf());
    EXPECT_FALSE(bolt(1).gameObject().activeSelf());
    EXPECT_FALSE(tool.c_keyMuve->gameObject().activeSelf());
    ASSERT_TRUE(g.StepUntil(
        [&] { return FittedScene::Home(bolt(2)) && FittedScene::Home(bolt(3)); }, 20, g.dt));
}

// The back button while a bolt flies home: the bar takes it away in flight,
// it ends hidden with its box off (not home over the bar), and comes back
// laid out with the tool.
TEST(FittedBolts, BackDuringAFlightHomeTakesTheBoltAway) {
    eng::LogCapture log;
    FittedScene g;
    auto& tool = dynamic_cast<game::C_Bolts&>(g.Choose(FittedScene::kMotor, "BoltMotor"));
    game::C_BoltsMuve& bolt = *tool.c_boltsMuve[0];
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(bolt); }, 20, g.dt));
    g.Carry(bolt, {-1.2f, 0.75f});
    g.Tap(g.button(game::C_UI::kSlotBackGarage).gameObject(), g.dt);
    bool cameHome = false;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            cameHome |= FittedScene::Home(bolt);
            return !g.tools().c_usedInstrument && g.ui().m_clik;
        },
        120, g.dt));
    EXPECT_FALSE(cameHome);
    EXPECT_FALSE(bolt.gameObject().activeSelf());
    EXPECT_FALSE(bolt.mc_collider->enabled());
    g.ChooseSlot(g.slot);
    EXPECT_TRUE(g.StepUntil([&] { return FittedScene::Home(bolt); }, 20, g.dt));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The wrench comes only after the fourth bolt. A bolt takes 2.5 s of the head
// resting on it (0.4 a second), its head sinking to 0.7; let go with bolts
// still loose the wrench bounces home, and let go after the last it reports.
TEST(FittedBolts, TheWrenchTurnsEachBoltInAndReportsAfterTheLast) {
    eng::LogCapture log;
    FittedScene g;
    auto& tool = dynamic_cast<game::C_Bolts&>(g.Choose(FittedScene::kBottom, "BoltBottom"));
    game::C_KeyMuve& wrench = *tool.c_keyMuve;
    for (int i = 0; i < 4; ++i) {
        game::C_BoltsMuve& bolt = *tool.c_boltsMuve[static_cast<size_t>(i)];
        ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(bolt); }, 20, g.dt));
        EXPECT_FALSE(wrench.gameObject().activeSelf()) << i;
        g.CarryHome(bolt);
    }
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Pickable(wrench); }, 20, g.dt));

    game::C_BoltsTarget& hole = *wrench.c_boltTarget[0];
    g.Hold(wrench);
    eng::Vec2 goal;
    ASSERT_TRUE(game::AutoplayFitted::Goal(wrench, goal));
    // 1/16 s frames: 0.025 a frame; 38 frames (2.375 s) are not enough, 42 are.
    for (int i = 0; i < 38; ++i)
        g.MoveTo(goal);
    EXPECT_FALSE(hole.m_work);
    EXPECT_LT(hole.m_step, 1);
    EXPECT_EQ(g.Other(), "Sound/Other/Key_0");
    for (int i = 0; i < 4; ++i)
        g.MoveTo(goal);
    EXPECT_TRUE(hole.m_work);
    EXPECT_FLOAT_EQ(hole.transform().localScale().x, game::C_BoltsTarget::kTightScale);
    g.MoveTo({-1.2f, 0.75f});  // off every bolt: the ratchet stops
    EXPECT_EQ(g.Other(), "");
    g.Up();
    float biggest = 0;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            biggest = std::max(biggest, wrench.transform().localScale().x);
            return FittedScene::Pickable(wrench);
        },
        20, g.dt));
    EXPECT_GT(biggest, 1.1f);
    EXPECT_FALSE(g.Finished(g.slot));

    g.Hold(wrench);
    for (int i = 0; i < 400 && game::AutoplayFitted::Goal(wrench, goal); ++i)
        g.MoveTo(goal);
    g.Up();
    biggest = 0;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            biggest = std::max(biggest, wrench.transform().localScale().x);
            return g.Finished(g.slot);
        },
        20, g.dt));
    EXPECT_LE(biggest, 1.0f);  // home without a bounce, then reported
    g.e.Steps(30, g.dt);
    EXPECT_EQ(g.repairLevel(FittedScene::kBottom).m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The gearbox opens at the fader's black, 1 s after it is chosen. The gears'
// loop runs from the first gear in; left unfinished the fade shuts the
// close-up with the engine smoking; reopened with a gear in, the loop runs
// again; the fourth gear stops it and finishes the slot, and the fade back
// leaves the engine repaired.
TEST(FittedGear, TheGearboxCloseUpOpensRunsAndShuts) {
    FittedScene g;
    const int slot = g.EnterWith(FittedScene::kMotor, "Gear");
    g.TapSlot(slot);
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().c_usedInstrument != nullptr; }, 20, g.dt));
    auto& tool = dynamic_cast<game::C_Gear&>(*g.tools().c_usedInstrument);
    game::C_GearProblem& box = *tool.c_gearProblem;
    EXPECT_TRUE(box.mg_smoke->activeSelf());
    g.e.Steps(12, g.dt);  // 0.75 s: still fading
    EXPECT_FALSE(box.mg_bg->activeSelf());
    ASSERT_TRUE(g.StepUntil([&] { return box.mg_bg->activeSelf(); }, 12, g.dt));
    game::C_GearMuve& gear = *box.c_gearMuve[0];
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(gear) && g.ui().m_clik; }, 60, g.dt));
    EXPECT_NE(g.Other(), "Sound/Other/Gears");
    g.CarryHome(gear);
    EXPECT_TRUE(gear.c_target->m_work);
    EXPECT_TRUE(g.StepUntil([&] { return g.Other() == "Sound/Other/Gears"; }, 20, g.dt));

    g.slot = slot;
    g.Tap(g.button(game::C_UI::kSlotBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(g.StepUntil([&] { return !g.tools().c_usedInstrument; }, 20, g.dt));
    EXPECT_TRUE(box.mg_bg->activeSelf());  // until black
    ASSERT_TRUE(g.StepUntil([&] { return !box.mg_bg->activeSelf(); }, 40, g.dt));
    EXPECT_TRUE(box.mg_smoke->activeSelf());
    EXPECT_FALSE(box.mg_fan->activeSelf());
    EXPECT_EQ(g.Other(), "");
    ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 120, g.dt));

    g.ChooseSlot(slot);
    EXPECT_TRUE(g.StepUntil([&] { return g.Other() == "Sound/Other/Gears"; }, 20, g.dt));
    EXPECT_FALSE(gear.gameObject().activeSelf());  // in, not laid out again
    for (int i = 1; i < 4; ++i) {
        game::C_GearMuve& next = *box.c_gearMuve[static_cast<size_t>(i)];
        ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(next); }, 20, g.dt));
        EXPECT_FALSE(g.Finished(slot));
        g.CarryHome(next);
    }
    EXPECT_TRUE(g.Finished(slot));
    EXPECT_NE(g.Other(), "Sound/Other/Gears");  // the burst may play there now
    ASSERT_TRUE(g.StepUntil([&] { return !box.mg_bg->activeSelf(); }, 60, g.dt));
    EXPECT_TRUE(box.mg_fan->activeSelf());
    EXPECT_FALSE(box.mg_smoke->activeSelf());
}

// Put away during the fade into the gearbox, the close-up never opens over the
// bar at black, and nothing is reported.
TEST(FittedGear, BackDuringTheFadeKeepsTheCloseUpShut) {
    eng::LogCapture log;
    FittedScene g;
    const int slot = g.EnterWith(FittedScene::kMotor, "Gear");
    g.TapSlot(slot);
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().c_usedInstrument && g.ui().m_clik; }, 20, g.dt));
    auto& tool = dynamic_cast<game::C_Gear&>(*g.tools().c_usedInstrument);
    game::C_Button& back = g.button(game::C_UI::kSlotBackGarage);
    ASSERT_TRUE(g.StepUntil([&] { return back.mc_collider->isActiveAndEnabled(); }, 10, g.dt));
    g.Tap(back.gameObject(), g.dt);
    bool opened = false;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            opened |= tool.c_gearProblem->mg_bg->activeSelf();
            return !g.tools().c_usedInstrument && g.ui().m_clik;
        },
        200, g.dt));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(g.Finished(slot));
    EXPECT_TRUE(tool.c_gearProblem->mg_smoke->activeSelf());
    EXPECT_EQ(log.Count("was put away during the fade"), 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A patch still flying onto its hole when the bar takes the tool away is not
// in: the hole stays open, nothing is reported, and the patch is laid out
// again next time; then it finishes the slot once.
TEST(FittedPatches, APatchFlyingInWhenTheToolGoesIsLaidOutAgain) {
    eng::LogCapture log;
    FittedScene g;
    auto& tool = dynamic_cast<game::C_Patches&>(g.Choose(FittedScene::kGarage, "Pathches"));
    game::C_PathesMuve& first = *tool.c_pathesMuve[0];
    game::C_PathesMuve& last = *tool.c_pathesMuve[1];
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(last); }, 20, g.dt));
    g.CarryHome(first);
    ASSERT_TRUE(g.StepUntil([&] { return !first.gameObject().activeSelf(); }, 10, g.dt));
    g.CarryHome(last);
    ASSERT_TRUE(last.m_work);        // on its way
    g.tools().f_StartActivButton();  // the bar takes the tool away
    ASSERT_TRUE(g.StepUntil([&] { return !last.gameObject().activeSelf(); }, 20, g.dt));
    g.e.Steps(10, g.dt);
    auto* hole = dynamic_cast<game::C_PatchesProblem*>(tool.f_GetProblem()->c_problem[1]);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->m_work);
    EXPECT_FALSE(last.m_work);
    EXPECT_FALSE(g.Finished(g.slot));
    EXPECT_EQ(g.repairLevel(FittedScene::kGarage).m_workInstrument, 0);

    g.ChooseSlot(g.slot);
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Home(last); }, 20, g.dt));
    EXPECT_FALSE(first.gameObject().activeSelf());
    g.CarryHome(last);
    EXPECT_TRUE(g.StepUntil([&] { return g.Finished(g.slot); }, 20, g.dt));
    g.e.Steps(30, g.dt);
    EXPECT_EQ(g.repairLevel(FittedScene::kGarage).m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace

/*
 * Plays a repair tool's life on the garage level through touches: taken from its slot, dragged
 * over faults, let go, and left with the back button. Each test builds its own scene, enters the
 * level before taking a tool, then alternates touches with fixed steps of g.dt and reads the state
 * between frames. The outcome is read from the tool's transform and collider, the toolbar's
 * m_usedInstrument flags and the level's m_workInstrument count.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Help.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/RepairScene.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/A_AlphaProblem.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testing_support::RepairScene;

constexpr int kGarage = game::C_GameMananger::kLevelGarage;

// kRestPlace is in the space of the tool's parent, so it goes through the parent's transform to be
// compared with world positions. The tool must have a parent.
eng::Vec2 RestPlace(const game::C_Instrument& tool) {
    return tool.mt_trans->parent()->TransformPoint(game::C_Instrument::kRestPlace).xy();
}

// Compares x and y only, with a small tolerance for float error in the transforms; a difference in
// depth does not count.
bool AtRest(const game::C_Instrument& tool) {
    eng::Vec2 d = tool.mt_trans->position().xy() - RestPlace(tool);
    return d.Length() < 1e-4f;
}

TEST(C_InstrumentReturn, AllFixedReportsOnceWithoutABounce) {
    // Made before the scene, so an error logged while the level loads fails the test too.
    eng::LogCapture log;
    RepairScene g;
    g.Enter(kGarage);
    game::C_Instrument& tool = g.Take(2);  // the fuel nozzle: its tank fills in 5 s
    game::C_Problem& fault = g.fault(tool);
    g.Press(tool);
    g.MoveRayTo(tool, fault.transform().position().xy());
    // Four frames make the bounce's 1/4 s, so a frame is 1/16 s and the 5 s fill needs about 80 of
    // the 100 steps allowed.
    ASSERT_TRUE(g.StepUntil([&] { return fault.m_work; }, 100, g.dt));
    // The finger lifts only after the fault is fixed; letting go earlier would take the path with
    // the bounce.
    g.Release();
    float biggest = 0;
    // Sampled before each step, so the scale right after the release counts. 30 frames outlast the
    // ten that a flight and a bounce take together.
    for (int i = 0; i < 30; ++i) {
        biggest = std::max(biggest, tool.mt_trans->localScale().x);
        g.e.Step(g.dt);
    }
    EXPECT_LE(biggest, 1.0f);  // flown home, put away, never bounced
    EXPECT_TRUE(g.tools().m_usedInstrument[2]);
    // Still 1 after 30 more frames: the finished slot was counted once, not once a frame.
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 1);
    EXPECT_FALSE(tool.gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Frame 0 is the one in which the finger lifts. The flight home grows its step
// by 3/16 a frame and lands on frame 5 (1/3 s); the bounce then takes four
// frames (1/4 s) and the collider comes back on frame 10, not before.
TEST(C_InstrumentReturn, WithFaultsLeftItFliesHomeAndBouncesWithTheColliderOff) {
    RepairScene g;
    g.Enter(kGarage);
    game::C_Instrument& tool = g.Take(0);
    g.Press(tool);
    g.MoveRayTo(tool, {-1.2f, 0.6f});  // over nothing
    g.Release();
    struct Frame {
        // A snapshot taken before the step, so entry i is the state i steps after the release.
        bool atRest, collider;
        float scale;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < 12; ++i) {
        frames.push_back(
            {AtRest(tool), tool.mc_collider->isActiveAndEnabled(), tool.mt_trans->localScale().x});
        // A finger on the tool in flight picks nothing.
        eng::Vec2 on = g.ScreenOf(tool.gameObject());
        if (i == 2) g.e->input().QueueTouch({1, eng::TouchPhase::Began, on});
        if (i == 3) g.e->input().QueueTouch({1, eng::TouchPhase::Ended, on});
        g.e.Step(g.dt);
        // Checked after the step, because a queued touch is handled only when the engine steps.
        if (i == 2) {
            EXPECT_EQ(game::C_TouchController::mc_this->c_touch, nullptr);
        }
    }
    // With 3/16 gained by frame 0, frame 4 stands at 15/16, just short of home, and frame 5 at
    // 18/16, past the end, so the tool is at rest.
    EXPECT_FALSE(frames[4].atRest);
    EXPECT_TRUE(frames[5].atRest);
    float bounce = 0;
    // Frames 0 to 9 cover both flight and bounce. The peak scale is collected here because the
    // test fixes only its lower bound, not the frame it falls on.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(frames[static_cast<size_t>(i)].collider) << "frame " << i;
        bounce = std::max(bounce, frames[static_cast<size_t>(i)].scale);
    }
    EXPECT_TRUE(frames[10].collider);
    EXPECT_GT(bounce, 1.15f);
    EXPECT_FLOAT_EQ(frames[10].scale, 1);
    // No fault was fixed, so the slot stays open and the level's count does not move.
    EXPECT_FALSE(g.tools().m_usedInstrument[0]);
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 0);
}

TEST(C_InstrumentHelp, PointsAtTheFirstFaultUntilOneIsFound) {
    RepairScene g;
    g.Enter(kGarage);
    game::C_Instrument& tool = g.Take(3);  // the spray can (the welder in slot 1 shows no help)
    game::C_Problem& fault = g.fault(tool);
    game::C_Help& help = *game::C_Help::mc_this;
    // Reads the arrow's state anew at each call, so one lambda serves before, during and after the
    // drag.
    auto shown = [&] { return help.mt_arrow->gameObject().activeSelf(); };
    EXPECT_FALSE(shown());
    g.Press(tool);
    EXPECT_TRUE(shown());
    // Read while the tool is pressed but has not yet been moved, so the place comes from the fault
    // and not from the drag.
    eng::Vec2 at = help.mt_trans->position().xy();
    EXPECT_NEAR(at.x, fault.transform().position().x, 1e-5);
    EXPECT_NEAR(at.y, fault.transform().position().y, 1e-5);
    g.MoveRayTo(tool, {-1.2f, 0.6f});
    EXPECT_TRUE(shown());  // nothing found yet
    g.MoveRayTo(tool, fault.transform().position().xy());
    EXPECT_FALSE(shown());
    // Off the fault again with the finger still down: a fault found once keeps the help away for
    // the rest of the drag.
    g.MoveRayTo(tool, {-1.2f, 0.6f});
    EXPECT_FALSE(shown());
    g.Release();
    EXPECT_FALSE(shown());
}

TEST(C_InstrumentLeave, PartlyFixedFaultsWaitHiddenAndComeBackAsTheyWere) {
    RepairScene g;
    g.Enter(kGarage);
    auto& tools = g.tools();
    game::C_Instrument& tool = g.Take(3);  // the spray can: its scratches fade 0.3 a second
    // Only the chosen tool's faults are left on the car.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(
            g.fault(*tools.l_usedInstrument[static_cast<size_t>(k)]).gameObject().activeSelf());
    // The cast to a reference throws if the fault is of another kind, so the test stops here
    // instead of reading a colour that is not there.
    auto& fault = dynamic_cast<game::A_AlphaProblem&>(g.fault(tool));
    g.Press(tool);
    g.MoveRayTo(tool, fault.transform().position().xy());
    // Six frames of 1/16 s at 0.3 a second take 0.1125 off the alpha: from 1 it drops to 0.8875,
    // just under the 0.9 checked below.
    g.e.Steps(6, g.dt);
    g.MoveRayTo(tool, {-1.2f, 0.6f});
    // A copy, taken once the tool is off the fault so that the fade has stopped. The alpha after
    // leaving is compared with it.
    const eng::Color faded = fault.ms_spriteRender->color;
    EXPECT_LT(faded.a, 0.9f);
    g.Release();
    // Lets the tool fly home and bounce; its collider is back on frame 10, before the back button
    // is tapped.
    g.e.Steps(12, g.dt);

    // Left with the back button: nothing counts, every button comes back.
    g.Tap(g.button(6).gameObject(), g.dt);
    // Both conditions are needed: the tool must be put away and the UI must take clicks again
    // before the bar is checked.
    ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik && !tools.c_usedInstrument; }, 60, g.dt));
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 0);
    // All four slots, the one just used included, since its fault was only partly fixed.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(g.slotButton(k).gameObject().activeSelf()) << k;
        EXPECT_TRUE(
            g.fault(*tools.l_usedInstrument[static_cast<size_t>(k)]).gameObject().activeSelf())
            << k;
    }
    EXPECT_FLOAT_EQ(fault.ms_spriteRender->color.a, faded.a);
    EXPECT_FALSE(tool.gameObject().activeSelf());
}

TEST(C_InstrumentSets, AToolWithoutASetForItsCarIsLoggedAndStillFinishes) {
    RepairScene g;
    g.Enter(kGarage);
    game::C_Instrument& tool = g.Take(3);
    // Emptied only after the tool is out, so the lookup for car 0 finds no set once the tool is
    // pressed.
    tool.s_problem.clear();
    eng::LogCapture log;
    g.Press(tool);
    g.MoveRayTo(tool, {0, -0.2f});
    g.Release();
    g.e.Steps(12, g.dt);
    // One line for the whole press, drag and release, however many frames they take.
    EXPECT_EQ(log.Count("has no fault set for car 0 (0 sets); it has nothing to fix"), 1);
    // With nothing left to fix the tool counts as done, so the missing set cannot keep the level
    // from being finished.
    EXPECT_TRUE(g.tools().m_usedInstrument[3]);
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 1);
}

}  // namespace

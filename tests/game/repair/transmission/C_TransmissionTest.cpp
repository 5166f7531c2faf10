#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_Fader.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Help.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/transmission/C_Transmission.h"
#include "game/repair/transmission/C_TransmissionProblem.h"
#include "game/repair/transmission/C_WireTransmissionMuve.h"
#include "game/repair/transmission/C_WireTransmissionTarget.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SurfaceScene;

constexpr int kSalon = game::C_GameMananger::kLevelSalon;
constexpr int kBackGarage = game::C_UI::kSlotBackGarage;

struct GearScene : SurfaceScene {
    GearScene()
        : slot(EnterWith(kSalon, "Transmission")),
          tool(dynamic_cast<game::C_Transmission&>(Take(slot))),
          work(*tool.c_problem) {}

    game::C_WireTransmissionMuve& End(int i) const { return *work.c_muve[static_cast<size_t>(i)]; }
    game::C_WireTransmissionTarget& Socket(int i) const {
        return *work.c_target[static_cast<size_t>(i)];
    }
    eng::Vec2 Knob() const { return work.mt_transmission->localPosition().xy(); }
    eng::Vec2 PathEnd(int k) const {
        return {work.ac_muveX[static_cast<size_t>(k)].Evaluate(1),
                work.ac_muveY[static_cast<size_t>(k)].Evaluate(1)};
    }
    bool Pickable(const game::C_WireTransmissionMuve& end) const {
        return end.gameObject().activeInHierarchy() && end.mc_collider->isActiveAndEnabled();
    }
    bool Open() const { return tool.mg_bg->activeSelf(); }
    game::C_Touch* Held() const { return game::C_TouchController::mc_this->c_touch; }

    // Taps the part's place and steps until the three ends can be taken.
    void OpenCloseUp() {
        Tap(tool.gameObject(), dt);
        WaitForEnds();
    }
    void WaitForEnds() {
        ASSERT_TRUE(
            StepUntil([&] { return Open() && ui().m_clik && Pickable(End(0)) && Pickable(End(2)); },
                      120, dt));
    }
    eng::Vec2 Screen(eng::Vec2 world) {
        return e->graphics().MainCamera()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    void Hold(game::C_WireTransmissionMuve& end) {
        m_finger = ScreenOf(end.gameObject());
        e->input().QueueTouch({0, eng::TouchPhase::Began, m_finger});
        e.Step(dt);
    }
    // Moves the held end so that it lies on `world`.
    void MoveEndTo(eng::Vec2 world) {
        m_finger = Screen(world - eng::Vec2{0, game::C_WireTransmissionMuve::kAboveFinger});
        e->input().QueueTouch({0, eng::TouchPhase::Moved, m_finger});
        e.Step(dt);
    }
    void Release() {
        e->input().QueueTouch({0, eng::TouchPhase::Ended, m_finger});
        e.Step(dt);
    }
    void Drop(int end, eng::Vec2 world) {
        Hold(End(end));
        MoveEndTo(world);
        Release();
    }
    eng::Vec2 SocketAt(int i) const { return Socket(i).transform().position().xy(); }

    int slot;
    game::C_Transmission& tool;
    game::C_TransmissionProblem& work;
    eng::Vec2 m_finger;
};

// Chosen, the part is missing and the help hand points at its place; the tap
// fades into the close-up, whose ends pop in one by one. Each end dropped on
// its socket connects and shifts the knob along its path (0.2 s, then 2/3 s
// with the gate shut); after the third, 0.5 s and a fade, the part is in
// place, the slot is reported once and the bar never offers the tool again.
TEST(C_Transmission, ThreeConnectionsShiftTheKnobAndFinishTheSlot) {
    eng::LogCapture log;
    GearScene g;
    EXPECT_FALSE(g.tool.ms_spriteRenderer->enabled());
    EXPECT_EQ(game::C_Help::mc_this->mt_trans->position().xy(), g.tool.transform().position().xy());

    g.Tap(g.tool.gameObject(), g.dt);
    EXPECT_FALSE(g.ui().m_clik);  // shut through the fade
    EXPECT_FALSE(g.tool.mc_collider->enabled());
    EXPECT_NE(game::C_Help::mc_this->mt_trans->position().xy(), g.tool.transform().position().xy());
    ASSERT_TRUE(g.StepUntil([&] { return g.Open(); }, 60, g.dt));
    EXPECT_FALSE(g.ui().m_clik);
    EXPECT_EQ(g.End(0).transform().localScale().x, 0);
    EXPECT_EQ(g.Knob(),
              (eng::Vec2{g.work.ac_muveX[0].Evaluate(0), g.work.ac_muveY[0].Evaluate(0)}));
    g.e.Steps(7, g.dt);  // 0.4375 s
    EXPECT_FALSE(g.End(0).gameObject().activeSelf() && g.End(0).transform().localScale().x > 0);
    ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 20, g.dt));
    EXPECT_GT(g.End(0).transform().localScale().x, 0);

    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(g.End(k)); }, 20, g.dt));
        g.Drop(k, g.SocketAt(k));
        EXPECT_FALSE(g.End(k).gameObject().activeSelf());
        EXPECT_TRUE(g.Socket(k).mg_wire->activeSelf());
        EXPECT_FLOAT_EQ(g.Socket(k).ms_spriteRenderer->color.a, 1);
        EXPECT_FALSE(g.ui().m_clik);
        if (k < 2) {
            // While the knob moves, nothing can be picked.
            g.Hold(g.End(k + 1));
            EXPECT_EQ(g.Held(), nullptr);
            g.Release();
        } else {
            g.e.Steps(2, g.dt);
        }
        // 0.2 s wait and 11 steps of 1.5/16: the 15th frame after the drop.
        g.e.Steps(12, g.dt);
        EXPECT_EQ(g.work.m_count, k);
        EXPECT_FALSE(g.ui().m_clik);
        g.e.Step(g.dt);
        EXPECT_EQ(g.work.m_count, k + 1);
        EXPECT_EQ(g.Knob(), g.PathEnd(k));
        EXPECT_TRUE(g.ui().m_clik);
    }
    g.e.Steps(8, g.dt);  // 0.5 s
    EXPECT_FALSE(g.ui().m_clik);
    EXPECT_TRUE(g.work.m_work);
    EXPECT_TRUE(g.tool.m_done);
    EXPECT_TRUE(g.tool.ms_spriteRenderer->enabled());
    EXPECT_TRUE(g.Open());  // until the fade is black
    auto& level = g.repairLevel(kSalon);
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 60, g.dt));
    EXPECT_TRUE(g.tools().m_usedInstrument[static_cast<size_t>(g.slot)]);
    EXPECT_EQ(level.m_workInstrument, 1);
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 120, g.dt));
    g.e.Steps(20, g.dt);
    EXPECT_FALSE(g.slotButton(g.slot).gameObject().activeSelf());
    EXPECT_TRUE(g.tool.ms_spriteRenderer->enabled());  // the bar left the part in place
    EXPECT_EQ(level.m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Held, an end makes its own socket blink with the wire shown, and only that
// socket takes it. Dropped elsewhere, or on another socket, it flies home in
// 1/3 s, can be taken again only then, and its socket goes dark.
TEST(C_Transmission, AnEndDroppedOffItsSocketFliesHome) {
    eng::LogCapture log;
    GearScene g;
    g.OpenCloseUp();
    auto& end = g.End(0);
    const eng::Vec3 home = end.transform().localPosition();
    g.Hold(end);
    EXPECT_EQ(g.Held(), &end);
    EXPECT_TRUE(g.Socket(0).mg_wire->activeSelf());
    EXPECT_TRUE(g.Socket(0).mc_collider->enabled());
    EXPECT_FALSE(g.Socket(1).mc_collider->enabled());
    g.e.Steps(8, g.dt);  // 0.5 s into the blink
    EXPECT_NEAR(g.Socket(0).ms_spriteRenderer->color.a, 0.5f, 1e-4);
    g.e.Steps(8, g.dt);
    EXPECT_NEAR(g.Socket(0).ms_spriteRenderer->color.a, 1, 1e-4);

    for (const eng::Vec2 at : {eng::Vec2{0, 0}, g.SocketAt(1)}) {
        g.MoveEndTo(at);
        EXPECT_EQ(end.transform().position().z, game::C_WireTransmissionMuve::kHeldZ);
        g.Release();
        EXPECT_TRUE(end.gameObject().activeSelf());
        EXPECT_FALSE(g.Socket(0).mg_wire->activeSelf());
        EXPECT_FALSE(g.Socket(0).mc_collider->enabled());
        EXPECT_EQ(g.Socket(0).ms_spriteRenderer->color.a, 0);
        EXPECT_FALSE(g.Socket(1).mg_wire->activeSelf());
        g.e.Steps(5, g.dt);
        EXPECT_FALSE(g.Pickable(end));
        g.e.Step(g.dt);  // steps of 3/16: past 1 on the 6th frame after the release
        EXPECT_TRUE(g.Pickable(end));
        EXPECT_EQ(end.transform().localPosition(), home);
        EXPECT_EQ(g.work.m_count, 0);
        g.Hold(end);
    }
    g.Release();
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The back button is shut out while the screen fades into the close-up; in
// the close-up it takes the tool away and closes it, and the next close-up
// starts again from no connections with every end at home.
TEST(C_Transmission, LeftWithTheBackButtonItStartsAgain) {
    eng::LogCapture log;
    GearScene g;
    auto& back = g.button(kBackGarage);
    g.e.Steps(4, g.dt);  // the back button has popped in
    g.Tap(g.tool.gameObject(), g.dt);
    g.Tap(back.gameObject(), g.dt);
    g.WaitForEnds();
    EXPECT_EQ(g.tools().c_usedInstrument, &g.tool);

    const eng::Vec3 home = g.End(0).transform().localPosition();
    g.Drop(0, g.SocketAt(0));
    ASSERT_TRUE(g.StepUntil([&] { return g.work.m_count == 1 && g.ui().m_clik; }, 40, g.dt));
    g.Tap(back.gameObject(), g.dt);
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 20, g.dt));
    ASSERT_TRUE(g.StepUntil([&] { return g.slotButton(g.slot).mc_collider->isActiveAndEnabled(); },
                            60, g.dt));
    EXPECT_FALSE(g.tool.m_done);
    EXPECT_FALSE(g.tool.ms_spriteRenderer->enabled());  // still missing
    EXPECT_FALSE(g.tool.mc_collider->enabled());        // not to be tapped from the bar

    EXPECT_EQ(&g.Take(g.slot), &g.tool);
    g.OpenCloseUp();
    EXPECT_EQ(g.work.m_count, 0);
    EXPECT_FALSE(g.Socket(0).mg_wire->activeSelf());
    EXPECT_TRUE(g.End(0).gameObject().activeSelf());
    EXPECT_EQ(g.End(0).transform().localPosition(), home);
    EXPECT_EQ(g.Knob(),
              (eng::Vec2{g.work.ac_muveX[0].Evaluate(0), g.work.ac_muveY[0].Evaluate(0)}));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A close-up without a path for a connection logs it once, leaves the knob
// where it stands, and can still be finished.
TEST(C_Transmission, AMissingKnobPathIsLoggedAndTheRepairGoesOn) {
    eng::LogCapture log;
    GearScene g;
    g.work.ac_muveX.resize(1);
    g.OpenCloseUp();
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(g.End(k)) && g.ui().m_clik; }, 40, g.dt));
        g.Drop(k, g.SocketAt(k));
    }
    ASSERT_TRUE(g.StepUntil([&] { return g.tool.m_done; }, 60, g.dt));
    EXPECT_EQ(g.Knob(), g.PathEnd(0));
    EXPECT_EQ(log.Count("has no knob path 1"), 1);
    EXPECT_EQ(log.Count("has no knob path 2"), 1);
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().m_usedInstrument[static_cast<size_t>(g.slot)]; },
                            60, g.dt));
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/RepairScene.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::RepairScene;

// Every repair level counts four finished tools and then asks, once, for the
// next level; backGarage only calls the bar back, and once the level is
// finished neither a late backGarage (the last tool still flies home) nor a
// late report asks again.
TEST(A_RepairLevel, FourReportsSwitchOnceToTheNextLevel) {
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        eng::LogCapture log;
        RepairScene g;
        g.Enter(id);
        auto& tools = g.tools();
        game::A_RepairLevel& level = g.repairLevel(id);
        for (int k = 0; k < 4; ++k) {
            level.f_ReturnInstrument(false);
            ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 60, g.dt));
            EXPECT_EQ(level.m_workInstrument, k);
            tools.f_DoneWorkInstrument(k);
            if (k < 3) {
                EXPECT_FALSE(g.manager().isSwitching());
                EXPECT_FALSE(g.ui().m_clik);  // closed while the bar comes back
                ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 60, g.dt));
            }
        }
        EXPECT_EQ(level.m_workInstrument, 4);
        EXPECT_EQ(tools.RunningSequenceCount(), 0u);  // the bar does not come back
        EXPECT_TRUE(level.f_IsFinished());
        EXPECT_TRUE(g.manager().isSwitching());
        level.f_ReturnInstrument(false);
        level.f_ReturnInstrument(true);
        EXPECT_EQ(level.m_workInstrument, 4);
        EXPECT_FALSE(log.Contains("dropped"));  // not even asked for again
        if (id == 1) {
            // The mended car is happy.
            g.e.Step(g.dt);
            EXPECT_EQ(game::C_CarController::mc_this->c_usedCar->ma_anim->stateName(), "Happy");
        }
        ASSERT_TRUE(g.StepUntil([&] { return !g.manager().isSwitching(); }, 200, g.dt));
        EXPECT_EQ(g.level(), id + 1);
        EXPECT_EQ(log.Count("f_ChangeLevel: level " + std::to_string(id + 1)), 1);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

TEST(A_RepairLevel, LeavingHidesTheBarAndBothBackButtons) {
    RepairScene g;
    g.Enter(1);
    game::C_Instrument& tool = g.Take(0);
    EXPECT_TRUE(g.button(6).gameObject().activeSelf());
    g.manager().f_ChoiseLevel(0);
    ASSERT_TRUE(g.StepUntil([&] { return !g.manager().isSwitching(); }, 200, g.dt));
    g.e.Steps(10, g.dt);
    EXPECT_FALSE(g.button(6).gameObject().activeSelf());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(g.slotButton(k).gameObject().activeSelf());
    EXPECT_FALSE(tool.gameObject().activeSelf());
    EXPECT_EQ(g.tools().c_usedInstrument, nullptr);
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/RepairScene.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using testing_support::RepairScene;

constexpr int kGarage = game::C_GameMananger::kLevelGarage;

TEST(C_InstrumentControllerDraw, FourDistinctToolsAndEverySetReachable) {
    RepairScene g;
    auto& tools = g.tools();
    auto& buttons = *game::C_ButtonInstrumentController::mc_this;
    std::set<std::vector<int>> sets;
    for (int i = 0; i < 2000; ++i) {
        tools.f_StartGame(0);
        std::vector<int> drawn = tools.l_usedId;
        ASSERT_EQ(drawn.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            // The tool drawn k-th is the one in slot k, and its button sits on place k.
            const int id = drawn[static_cast<size_t>(k)];
            ASSERT_EQ(tools.l_usedInstrument[static_cast<size_t>(k)],
                      tools.s_instrumentGroup[0].c_instrument[static_cast<size_t>(id)]);
            ASSERT_EQ(buttons.f_GetButton(0, id)->transform().localPosition(),
                      buttons.m_posButton[static_cast<size_t>(k)]);
        }
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end()) << "a tool drawn twice";
        sets.insert(drawn);
    }
    EXPECT_EQ(sets.size(), 70u);  // 8 tools choose 4
}

TEST(C_InstrumentControllerDraw, AGroupOfFourOffersAllFourInAnyOrder) {
    RepairScene g;
    auto& tools = g.tools();
    tools.s_instrumentGroup[3].c_instrument.resize(4);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 500; ++i) {
        tools.f_StartGame(3);
        std::vector<int> drawn = tools.l_usedId;
        orders.insert(drawn);
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn, (std::vector<int>{0, 1, 2, 3}));
    }
    EXPECT_EQ(orders.size(), 24u);
}

// 1/20 s frames: a wait of 0.1 s is two frames.
TEST(C_InstrumentControllerBar, OnlyUnfinishedButtonsReturnToTheirPlaces) {
    eng::LogCapture log;
    RepairScene g(1.0 / 20);
    g.Enter(kGarage);
    auto& tools = g.tools();
    game::A_RepairLevel& level = g.repairLevel(kGarage);
    std::vector<eng::Vec3> places;
    for (int k = 0; k < 4; ++k)
        places.push_back(g.slotButton(k).transform().localPosition());

    g.Take(1);
    tools.f_DoneWorkInstrument(1);
    tools.f_DoneWorkInstrument(1);  // a second report for the slot changes nothing
    EXPECT_EQ(level.m_workInstrument, 1);
    // The tool goes away first (1/4 s), then the buttons of slots 0, 2 and 3.
    ASSERT_TRUE(g.StepUntil([&] { return g.slotButton(0).gameObject().activeSelf(); }, 20, g.dt));
    EXPECT_FALSE(g.slotButton(2).gameObject().activeSelf());
    g.e.Step(g.dt);
    EXPECT_FALSE(g.slotButton(2).gameObject().activeSelf());
    g.e.Step(g.dt);
    EXPECT_TRUE(g.slotButton(2).gameObject().activeSelf());
    g.e.Steps(2, g.dt);
    EXPECT_TRUE(g.slotButton(3).gameObject().activeSelf());
    g.e.Steps(10, g.dt);
    EXPECT_FALSE(g.slotButton(1).gameObject().activeSelf());
    for (int k : {0, 2, 3}) {
        EXPECT_EQ(g.slotButton(k).transform().localPosition(), places[static_cast<size_t>(k)]);
    }
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

TEST(C_InstrumentControllerBar, APressTheBarCannotServeReopensTheGate) {
    struct Case {
        const char* what;
        game::E_Instrument tool;  // of the garage unless `game` says otherwise
        game::E_Game game;
    };
    RepairScene g;
    g.Enter(kGarage);
    auto& tools = g.tools();
    // A garage tool that was not drawn.
    int notDrawn = 0;
    while (std::count(tools.l_usedId.begin(), tools.l_usedId.end(), notDrawn))
        ++notDrawn;
    tools.f_DoneWorkInstrument(0);
    ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 60, g.dt));
    const Case cases[] = {
        {"not drawn", static_cast<game::E_Instrument>(notDrawn), game::E_Game::garage},
        {"already finished", static_cast<game::E_Instrument>(tools.l_usedId[0]),
         game::E_Game::garage},
        {"another level's tool", game::E_Instrument::oil, game::E_Game::motor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        g.ui().m_clik = false;  // as the press left it
        tools.f_ChoiseInstrument(static_cast<int>(c.tool), c.game);
        EXPECT_TRUE(g.ui().m_clik);
        EXPECT_EQ(log.Count("C_InstrumentController: f_ChoiseInstrument: ERROR"), 1);
        g.e.Steps(10, g.dt);
        EXPECT_EQ(tools.c_usedInstrument, nullptr);
    }
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 1);
}

}  // namespace

// Frame 0 is the finger down on a tool button, at 1/16 s. The press takes
// 1/3 s (hand-over on frame 6), the bar waits 0.2 s (frame 10), then
// backGarage shows, the gate opens and the tool pops in over 1/3 s with its
// collider off: a finger on it before frame 16 takes nothing.
TEST(C_InstrumentControllerBar, APressBringsTheToolInWithTheGateShutUntilItIsOut) {
    RepairScene g;
    g.Enter(kGarage);
    auto& tools = g.tools();
    game::C_ButtonInstrument& button = g.slotButton(2);
    game::C_Instrument& tool = *tools.l_usedInstrument[2];
    ASSERT_TRUE(g.StepUntil([&] { return button.mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    const eng::Vec2 at = g.ScreenOf(button.gameObject());
    g.e->input().QueueTouch({0, eng::TouchPhase::Began, at});
    struct Frame {
        bool gate, back, toolShown, collider;
    };
    std::vector<Frame> f;
    for (int i = 0; i < 18; ++i) {
        if (i == 1) g.e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
        if (i == 12)
            g.e->input().QueueTouch({1, eng::TouchPhase::Began, g.ScreenOf(tool.gameObject())});
        if (i == 13)
            g.e->input().QueueTouch({1, eng::TouchPhase::Ended, g.ScreenOf(tool.gameObject())});
        g.e.Step(g.dt);
        if (i == 12) {
            EXPECT_NE(game::C_TouchController::mc_this->c_touch, &tool);
        }
        f.push_back({g.ui().m_clik, g.button(6).gameObject().activeSelf(),
                     tool.gameObject().activeSelf(), tool.mc_collider->isActiveAndEnabled()});
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(f[static_cast<size_t>(i)].gate) << "frame " << i;
        EXPECT_FALSE(f[static_cast<size_t>(i)].back) << "frame " << i;
        EXPECT_FALSE(f[static_cast<size_t>(i)].toolShown) << "frame " << i;
    }
    for (int i = 10; i < 18; ++i) {
        EXPECT_TRUE(f[static_cast<size_t>(i)].gate) << "frame " << i;
        EXPECT_TRUE(f[static_cast<size_t>(i)].back) << "frame " << i;
        EXPECT_TRUE(f[static_cast<size_t>(i)].toolShown) << "frame " << i;
        EXPECT_EQ(f[static_cast<size_t>(i)].collider, i >= 16) << "frame " << i;
    }
    EXPECT_FALSE(button.gameObject().activeSelf());  // the bar is away
    EXPECT_EQ(tools.c_usedInstrument, &tool);
    EXPECT_EQ(tool.m_idInstrument, 2);
    EXPECT_FLOAT_EQ(tool.mt_trans->localScale().x, 1);
}

namespace {

// A bar button tapped while no tool can be taken (the gate is shut) rocks with
// a soft sound and hands nothing over; a second tap meanwhile starts nothing new.
TEST(C_InstrumentControllerBar, AButtonTappedWhileNoToolCanBeTakenAnswersAndStaysPut) {
    RepairScene g;
    g.Enter(kGarage);
    game::C_ButtonInstrument& button = g.slotButton(1);
    ASSERT_TRUE(g.StepUntil([&] { return button.mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    g.ui().m_clik = false;  // as while the bar pops in
    const eng::Vec2 at = g.ScreenOf(button.gameObject());
    bool rocked = false, heard = false;
    for (int i = 0; i < 12; ++i) {
        if (i == 0 || i == 3) g.e->input().QueueTouch({0, eng::TouchPhase::Began, at});
        if (i == 1 || i == 4) g.e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
        g.e.Step(g.dt);
        rocked = rocked || button.mt_trans->localEulerZ() != 0;
        const eng::AudioSource& clik = *game::C_Sound::mc_this->ma_clik;
        heard = heard || (clik.isPlaying() && clik.playingClip().path() == "Sound/Clik/Refuse");
    }
    EXPECT_TRUE(rocked);
    EXPECT_TRUE(heard);
    EXPECT_FLOAT_EQ(button.mt_trans->localEulerZ(), 0);
    EXPECT_EQ(g.tools().c_usedInstrument, nullptr);
    EXPECT_TRUE(button.gameObject().activeSelf());
}

}  // namespace

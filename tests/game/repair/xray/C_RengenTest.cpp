#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/electrics/C_Wire.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/xray/C_LampRengen.h"
#include "game/repair/xray/C_Rengen.h"
#include "game/repair/xray/C_RengenBottom.h"
#include "game/repair/xray/C_RengenProblem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::SurfaceScene;

constexpr int kSalon = 2;
constexpr int kBottom = 4;
constexpr int kBackGarage = 6;
// Over the fault the dwell grows by 0.5 x 1/16 a frame: 1 after 32 frames,
// past it on the 33rd.
constexpr int kDwellFrames = 32;

template <class Tool>
struct ScannerScene : SurfaceScene {
    ScannerScene(int level, const char* name)
        : level(level), slot(EnterWith(level, name)), tool(dynamic_cast<Tool&>(Take(slot))) {}

    eng::Vec2 FaultAt() const { return tool.c_usedProblem->transform().position().xy(); }
    bool Open() const { return tool.mg_bg->activeSelf(); }
    // Holds the scanner's window over `at` for `frames` frames.
    void HoldOver(eng::Vec2 at, int frames) {
        for (int i = 0; i < frames; ++i)
            MoveRayTo(tool, at);
    }
    // Takes the scanner to the fault and keeps it there until the close-up is open.
    void Detect() {
        Press(tool);
        HoldOver(FaultAt(), kDwellFrames + 1);
        ASSERT_TRUE(tool.m_detect);
        Release();
        ASSERT_TRUE(StepUntil([&] { return Open() && ui().m_clik; }, 120, dt));
    }
    bool Finished() const { return tools().m_usedInstrument[static_cast<size_t>(slot)]; }

    int level;
    int slot;
    Tool& tool;
};

using SalonScanner = ScannerScene<game::C_Rengen>;
using BottomScanner = ScannerScene<game::C_RengenBottom>;

// The drawn place pulses once a second while shown; shown again, it starts
// over with one pulse, never two.
TEST(C_Rengen, TheHiddenFaultPulsesOnce) {
    eng::LogCapture log;
    SalonScanner g(kSalon, "Electrician");
    auto& place = *g.tool.c_usedProblem;
    for (const game::C_RengenProblem* other : g.tool.c_rengenProblem) {
        if (other != &place) EXPECT_FALSE(other->gameObject().activeSelf());
    }
    EXPECT_TRUE(place.gameObject().activeSelf());
    place.f_ActivProblem(true);
    place.f_ActivProblem(true);
    EXPECT_EQ(place.RunningSequenceCount(), 1u);
    g.e.Steps(4, g.dt);
    EXPECT_FLOAT_EQ(place.mt_trans->localScale().x, 0.5f);
    g.e.Steps(4, g.dt);
    EXPECT_FLOAT_EQ(place.mt_trans->localScale().x, 1);
    g.e.Steps(8, g.dt);
    EXPECT_FLOAT_EQ(place.mt_trans->localScale().x, 0);
    place.f_ActivProblem(false);
    EXPECT_EQ(place.RunningSequenceCount(), 0u);
    EXPECT_FALSE(place.gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The dwell: two seconds in a row over the fault start one detection; off
// the fault the count starts again. Once detecting, the scanner no longer
// follows the finger, lifting the finger changes nothing, passing over the
// fault again starts nothing more, and the input gate is shut until the
// close-up is open.
TEST(C_Rengen, TwoSecondsOverTheFaultDetectItOnce) {
    eng::LogCapture log;
    SalonScanner g(kSalon, "Electrician");
    const eng::Vec2 fault = g.FaultAt();
    const eng::Vec2 away = fault + eng::Vec2{0.6f, 0};
    g.Press(g.tool);
    struct Leg {
        eng::Vec2 at;
        int frames;
        bool detect;
    };
    const std::vector<Leg> legs = {
        {fault, 20, false},
        {away, 1, false},  // off the fault: from zero again
        {fault, kDwellFrames, false},
        {fault, 1, true},
    };
    for (const Leg& leg : legs) {
        g.HoldOver(leg.at, leg.frames);
        EXPECT_EQ(g.tool.m_detect, leg.detect);
    }
    EXPECT_FALSE(g.ui().m_clik);
    const eng::Vec3 held = g.tool.transform().position();
    g.HoldOver(away, 2);
    g.HoldOver(fault, 2);
    EXPECT_EQ(g.tool.transform().position(), held);
    EXPECT_EQ(g.tool.RunningSequenceCount(), 2u);  // one detection and its step
    g.Release();
    EXPECT_GT(g.tool.transform().localScale().x, 1.2f);  // grown, not flying home
    EXPECT_EQ(game::C_TouchController::mc_this->c_touch, nullptr);
    EXPECT_FALSE(g.ui().m_clik);
    ASSERT_TRUE(g.StepUntil([&] { return g.Open(); }, 120, g.dt));
    EXPECT_FALSE(g.tool.mg_lamp->activeSelf());
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_EQ(g.tool.transform().localScale().x, 1);
    EXPECT_EQ(g.tool.transform().localPosition(), game::C_Instrument::kRestPlace);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The lamp panel: the lamps already lit count, the help hand points at the
// last one that is off; a tap switches a lamp over and counts up or down;
// the sixth lamp on shuts the gate, and 1 s and a fade later the panel
// closes, the scanner flies home and finishes its slot once.
TEST(C_Rengen, SixLampsOnFinishTheScanner) {
    eng::LogCapture log;
    SalonScanner g(kSalon, "Electrician");
    g.Detect();
    int lit = 0;
    game::C_LampRengen* lastOff = nullptr;
    for (game::C_LampRengen* lamp : g.tool.c_lampRengen) {
        lit += lamp->m_on ? 1 : 0;
        if (!lamp->m_on) lastOff = lamp;
    }
    EXPECT_EQ(g.tool.m_count, lit);
    if (lastOff) {
        EXPECT_EQ(game::C_Help::mc_this->mt_trans->position().xy(),
                  lastOff->transform().position().xy());
    }
    // All lit at the start can happen: then one goes off and on again.
    for (game::C_LampRengen* lamp : g.tool.c_lampRengen)
        lamp->f_SetOn(true);
    g.tool.m_count = game::C_Rengen::kLamps;
    auto& first = *g.tool.c_lampRengen[0];
    struct Tap {
        game::C_LampRengen* lamp;
        bool on;
        int count;
    };
    for (const Tap& t : std::vector<Tap>{{&first, false, 5}, {&first, true, 6}}) {
        g.Tap(t.lamp->gameObject(), g.dt);
        EXPECT_EQ(t.lamp->m_on, t.on);
        EXPECT_EQ(t.lamp->ms_whire[0]->color, t.lamp->mc_color[t.on ? 1 : 0]);
        EXPECT_EQ(g.tool.m_count, t.count);
    }
    EXPECT_FALSE(g.ui().m_clik);
    g.e.Steps(14, g.dt);
    EXPECT_TRUE(g.Open());  // 1 s lit first
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 60, g.dt));
    EXPECT_FALSE(g.Finished());
    ASSERT_TRUE(g.StepUntil([&] { return g.Finished(); }, 10, g.dt));
    EXPECT_EQ(g.repairLevel(kSalon).m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Let go while searching, the scanner flies home and bounces, also in a
// later visit after it was finished once.
TEST(C_Rengen, LetGoWithoutADetectionItBounces) {
    eng::LogCapture log;
    SalonScanner g(kSalon, "Electrician");
    g.Detect();
    for (game::C_LampRengen* lamp : g.tool.c_lampRengen) {
        if (!lamp->m_on) g.Tap(lamp->gameObject(), g.dt);
    }
    ASSERT_TRUE(g.StepUntil([&] { return g.Finished(); }, 120, g.dt));
    g.Enter(0);
    auto& again = dynamic_cast<game::C_Rengen&>(g.TakeTool(kSalon, "Electrician"));
    ASSERT_EQ(&again, &g.tool);
    g.Press(g.tool);
    g.HoldOver(g.FaultAt(), 10);
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(g.tool); }, 20, g.dt));
    EXPECT_FALSE(g.tools().m_usedInstrument[0] || g.tools().m_usedInstrument[1] ||
                 g.tools().m_usedInstrument[2] || g.tools().m_usedInstrument[3]);
    EXPECT_EQ(g.tool.transform().localPosition(), game::C_Instrument::kRestPlace);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The back button in either close-up takes the scanner away and closes it;
// taken again, it has to find the fault anew, and the close-up starts over.
TEST(C_Rengen, TheBackButtonInTheCloseUpStartsItOver) {
    for (const bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "underbody" : "salon");
        eng::LogCapture log;
        SurfaceScene g;
        const int level = bottom ? kBottom : kSalon;
        const int slot = g.EnterWith(level, bottom ? "Rengen" : "Electrician");
        auto& tool = g.Take(slot);
        auto* scanner = dynamic_cast<game::A_Rengen<game::C_Instrument>*>(&tool);
        auto* underbody = dynamic_cast<game::C_RengenBottom*>(&tool);
        eng::GameObject* closeUp = scanner ? scanner->mg_bg : underbody->mg_bg;
        const eng::Vec2 fault = tool.f_GetPosProblem();
        g.Press(tool);
        for (int i = 0; i <= kDwellFrames; ++i)
            g.MoveRayTo(tool, fault);
        g.Release();
        ASSERT_TRUE(g.StepUntil([&] { return closeUp->activeSelf() && g.ui().m_clik; }, 120, g.dt));
        if (underbody) {
            g.Tap(underbody->c_wires[0]->gameObject(), g.dt);
            g.e.Steps(6, g.dt);
        }
        g.Tap(g.button(kBackGarage).gameObject(), g.dt);
        ASSERT_TRUE(g.StepUntil([&] { return !closeUp->activeSelf(); }, 10, g.dt));
        ASSERT_TRUE(
            g.StepUntil([&] { return !g.tools().c_usedInstrument && g.ui().m_clik; }, 60, g.dt));
        EXPECT_FALSE(tool.gameObject().activeSelf());
        auto& again = g.Take(slot);
        g.Press(again);
        g.MoveRayTo(again, again.f_GetPosProblem());
        EXPECT_FALSE(scanner ? scanner->m_detect : underbody->m_detect);  // a new search
        g.Release();
        if (underbody) {
            ASSERT_TRUE(g.StepUntil([&] { return g.Resting(again); }, 20, g.dt));
            g.Press(again);
            for (int i = 0; i <= kDwellFrames; ++i)
                g.MoveRayTo(again, again.f_GetPosProblem());
            g.Release();
            ASSERT_TRUE(
                g.StepUntil([&] { return closeUp->activeSelf() && g.ui().m_clik; }, 120, g.dt));
            EXPECT_EQ(underbody->c_usedWire, nullptr);
            EXPECT_FALSE(underbody->c_wires[0]->m_work);
        }
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

// The underbody's wire pairs as a table of taps: a pair joined counts; ends
// of different pairs pop back, and only those two; the third pair ends the
// close-up, and the scanner finishes its slot.
TEST(C_RengenBottom, ThreePairsJoinedFinishTheScanner) {
    eng::LogCapture log;
    BottomScanner g(kBottom, "Rengen");
    g.Detect();
    auto end = [&](int id, int k) -> game::C_Wire& {
        for (game::C_Wire* wire : g.tool.c_wires) {
            if (wire->m_id == id && k-- == 0) return *wire;
        }
        throw std::runtime_error("no such end");
    };
    auto pickable = [](const game::C_Wire& w) {
        return w.gameObject().activeInHierarchy() && w.mc_collider->isActiveAndEnabled();
    };
    ASSERT_TRUE(g.StepUntil([&] { return pickable(end(0, 0)) && pickable(end(2, 1)); }, 20, g.dt));
    struct Taps {
        int idA, kA, idB, kB;
        bool joined;
        int count;
    };
    const std::vector<Taps> taps = {
        {0, 0, 2, 1, false, 0},
        {1, 0, 1, 1, true, 0},  // pair 0 is still loose
        {0, 0, 0, 1, true, 2},
        {2, 0, 2, 1, true, 3},
    };
    for (const Taps& t : taps) {
        SCOPED_TRACE(testing::Message() << "ends " << t.idA << "/" << t.idB);
        auto& a = end(t.idA, t.kA);
        auto& b = end(t.idB, t.kB);
        ASSERT_TRUE(g.StepUntil([&] { return pickable(a) && pickable(b); }, 20, g.dt));
        g.Tap(a.gameObject(), g.dt);
        g.e.Steps(6, g.dt);
        g.Tap(b.gameObject(), g.dt);
        g.e.Steps(6, g.dt);
        EXPECT_EQ(a.m_work, t.joined);
        EXPECT_EQ(g.tool.mg_doneWire[static_cast<size_t>(t.idA)]->activeSelf(), t.joined);
        EXPECT_EQ(g.tool.m_count, t.count);
        if (!t.joined) {
            // Only the two ends tapped pop back; the others stay as they are.
            EXPECT_FALSE(pickable(a));
            EXPECT_FALSE(pickable(b));
            EXPECT_TRUE(pickable(end(1, 0)));
        }
    }
    EXPECT_FALSE(g.ui().m_clik);
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 80, g.dt));
    ASSERT_TRUE(g.StepUntil([&] { return g.Finished(); }, 10, g.dt));
    EXPECT_EQ(g.repairLevel(kBottom).m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace

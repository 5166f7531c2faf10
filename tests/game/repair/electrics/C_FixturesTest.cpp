#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/GameComponents.h"
#include "game/core/C_Help.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/repair/electrics/C_Fixtures.h"
#include "game/repair/electrics/C_FixturesProblem.h"
#include "game/repair/electrics/C_LampFixtures.h"
#include "game/repair/electrics/C_Wire.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::SurfaceScene;

constexpr int kSalon = 2;
constexpr int kBackGarage = 6;

struct FixturesScene : SurfaceScene {
    FixturesScene() : slot(EnterWith(kSalon, "Fixtures")), tool(TakeOut()), bulb(*tool.c_lamp) {}

    // The fixtures have no fly-in and nothing to pick up: out is out.
    game::C_Fixtures& TakeOut() {
        auto& button = slotButton(slot);
        StepUntil([&] { return button.mc_collider->isActiveAndEnabled() && ui().m_clik; }, 30, dt);
        Tap(button.gameObject(), dt);
        if (!StepUntil([&] { return tools().c_usedInstrument && ui().m_clik; }, 60, dt))
            throw std::runtime_error("the fixtures never came out");
        return dynamic_cast<game::C_Fixtures&>(*tools().c_usedInstrument);
    }
    game::C_FixturesProblem& Broken() const { return *tool.f_Broken(); }
    bool Open() const { return tool.mg_workBG->activeSelf(); }
    static bool Pickable(const game::C_Touch& t) {
        return t.gameObject().activeInHierarchy() && t.mc_collider->isActiveAndEnabled();
    }
    // The loose end of pair `id` on side `k` (0 or 1).
    game::C_Wire& End(int id, int k) const {
        for (game::C_Wire* wire : tool.c_wires) {
            if (wire->m_id == id && k-- == 0) return *wire;
        }
        throw std::runtime_error("no such end");
    }
    bool Loose() const {
        for (game::C_Wire* wire : tool.c_wires) {
            if (!wire->m_work && !Pickable(*wire)) return false;
        }
        return true;
    }
    eng::Vec2 HelpAt() const { return game::C_Help::mc_this->mt_trans->position().xy(); }
    eng::Vec2 SocketAt() const { return bulb.transform().parent()->position().xy(); }

    // Taps the broken fitting and steps until the old bulb can be tapped.
    void OpenCloseUp() {
        Tap(Broken().gameObject(), dt);
        ASSERT_TRUE(StepUntil([&] { return Open() && Pickable(bulb); }, 60, dt));
    }
    // Taps the old bulb out and steps until every end can be tapped.
    void FreeWires() {
        Tap(bulb.gameObject(), dt);
        ASSERT_TRUE(StepUntil([&] { return Loose(); }, 30, dt));
    }
    void TapEnds(game::C_Wire& a, game::C_Wire& b) {
        Tap(a.gameObject(), dt);
        e.Steps(6, dt);  // its tap grows for 1/3 s
        Tap(b.gameObject(), dt);
        e.Steps(6, dt);
    }
    // Joins the three pairs in order, each once its ends can be tapped, and
    // steps until the new bulb can be taken.
    void JoinAll() {
        for (int id = 0; id < 3; ++id) {
            ASSERT_TRUE(StepUntil([&] { return Loose(); }, 10, dt));
            TapEnds(End(id, 0), End(id, 1));
        }
        ASSERT_TRUE(StepUntil([&] { return Pickable(bulb); }, 20, dt));
    }
    void DragBulbTo(eng::Vec2 world) {
        m_finger = ScreenOf(bulb.gameObject());
        e->input().QueueTouch({0, eng::TouchPhase::Began, m_finger});
        e.Step(dt);
        m_finger = e->graphics().MainCamera()->WorldToScreenPoint({world.x, world.y, 0}).xy();
        e->input().QueueTouch({0, eng::TouchPhase::Moved, m_finger});
        e.Step(dt);
        e->input().QueueTouch({0, eng::TouchPhase::Ended, m_finger});
        e.Step(dt);
    }

    int slot;
    game::C_Fixtures& tool;
    game::C_LampFixtures& bulb;
    eng::Vec2 m_finger;
};

// Out, the drawn fitting is broken and sparks, crackles and can be tapped,
// the help hand on it; the others stay whole. The tap fades into the
// close-up with the old bulb to tap, which drops out and frees the wires.
TEST(C_Fixtures, TheBrokenFittingOpensTheCloseUp) {
    eng::LogCapture log;
    FixturesScene g;
    auto& broken = g.Broken();
    EXPECT_EQ(broken.ms_spriteRender->sprite, broken.ms_sprite[1]);
    EXPECT_TRUE(broken.mg_particle->activeSelf());
    EXPECT_TRUE(broken.mc_collider->enabled());
    EXPECT_EQ(g.tool.mg_audio->activeSelf(), game::C_Sound::m_isSound);
    EXPECT_EQ(g.HelpAt(), broken.transform().position().xy());
    for (game::C_FixturesProblem* fitting : g.tool.c_fixturesProblem) {
        if (fitting == &broken) continue;
        EXPECT_EQ(fitting->ms_spriteRender->sprite, fitting->ms_sprite[0]);
        EXPECT_FALSE(fitting->mg_particle->activeSelf());
        EXPECT_FALSE(fitting->mc_collider->enabled());
    }

    g.OpenCloseUp();
    EXPECT_FALSE(broken.mc_collider->enabled());
    EXPECT_FALSE(g.tool.mg_audio->activeSelf());
    EXPECT_EQ(g.HelpAt(), g.bulb.transform().position().xy());
    EXPECT_FALSE(g.FixturesScene::Pickable(g.End(0, 0)));  // the wires wait for the bulb

    const float top = g.bulb.transform().localPosition().y;
    g.Tap(g.bulb.gameObject(), g.dt);
    EXPECT_LT(g.bulb.transform().localPosition().y, top);
    ASSERT_TRUE(g.StepUntil([&] { return !g.bulb.gameObject().activeSelf(); }, 10, g.dt));
    EXPECT_FALSE(g.Loose());  // popping
    ASSERT_TRUE(g.StepUntil([&] { return g.Loose(); }, 10, g.dt));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The wire pairs as a table of taps: two ends of one pair join (both go, the
// pair's picture shows); two ends of different pairs stay loose; after each
// attempt but the last every loose end pops again, and the third pair brings
// in the new bulb at a third of its size beside the socket.
TEST(C_Fixtures, WirePairsJoinByTappingBothEnds) {
    eng::LogCapture log;
    FixturesScene g;
    g.OpenCloseUp();
    g.FreeWires();
    struct Taps {
        int idA, kA, idB, kB;
        bool joined;
        int count;  // joined pairs from pair 0 on
    };
    const std::vector<Taps> taps = {
        {0, 0, 1, 0, false, 0},  // a mismatch
        {1, 1, 1, 0, true, 0},   // pair 1 first: pair 0 is still loose
        {2, 0, 0, 1, false, 0}, {0, 1, 0, 0, true, 2}, {2, 1, 2, 0, true, 3},
    };
    for (const Taps& t : taps) {
        SCOPED_TRACE(testing::Message() << "ends " << t.idA << "/" << t.idB);
        auto& a = g.End(t.idA, t.kA);
        auto& b = g.End(t.idB, t.kB);
        g.TapEnds(a, b);
        EXPECT_EQ(a.m_work, t.joined);
        EXPECT_EQ(b.gameObject().activeSelf(), !t.joined);
        EXPECT_EQ(g.tool.mg_doneWire[static_cast<size_t>(t.idA)]->activeSelf(), t.joined);
        EXPECT_EQ(g.tool.f_CountJoined(), t.count);
        EXPECT_EQ(g.tool.c_usedWire, nullptr);
        if (t.count == 3) break;
        EXPECT_FALSE(g.Loose());  // every loose end pops again
        ASSERT_TRUE(g.StepUntil([&] { return g.Loose(); }, 10, g.dt));
        EXPECT_FALSE(g.bulb.gameObject().activeSelf());
    }
    EXPECT_TRUE(g.bulb.gameObject().activeSelf());
    EXPECT_TRUE(g.bulb.f_IsNew());
    ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(g.bulb); }, 10, g.dt));
    EXPECT_NEAR(g.bulb.transform().localScale().x, 0.3f, 1e-4);
    EXPECT_EQ(g.bulb.transform().localPosition(), game::C_LampFixtures::kWaitPlace);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The new bulb: a tap without a drag shows the help hand at the socket;
// dropped off the socket it flies back beside it and can be taken again only
// then; dropped on it, it snaps in, lights, and 1 s later a fade back shows
// the fitting whole with the slot finished once.
TEST(C_Fixtures, TheNewBulbLightsInTheSocketAndFinishesTheSlot) {
    eng::LogCapture log;
    FixturesScene g;
    g.OpenCloseUp();
    g.FreeWires();
    g.JoinAll();

    g.e->input().QueueTouch({0, eng::TouchPhase::Began, g.ScreenOf(g.bulb.gameObject())});
    g.e.Step(g.dt);
    EXPECT_EQ(g.HelpAt(), g.SocketAt());
    g.e->input().QueueTouch({0, eng::TouchPhase::Ended, g.ScreenOf(g.bulb.gameObject())});
    g.e.Step(g.dt);
    EXPECT_TRUE(g.bulb.f_IsNew());
    EXPECT_EQ(g.bulb.ms_spriteRenderer->sprite, g.bulb.ms_sprite[game::C_LampFixtures::kNew]);
    ASSERT_TRUE(g.StepUntil([&] { return g.Pickable(g.bulb); }, 10, g.dt));

    g.DragBulbTo(g.SocketAt() + eng::Vec2{-1.0f, -0.5f});
    g.e.Steps(4, g.dt);
    EXPECT_FALSE(g.Pickable(g.bulb));  // flying back, 1/3 s
    g.e.Steps(2, g.dt);
    EXPECT_TRUE(g.Pickable(g.bulb));
    EXPECT_EQ(g.bulb.transform().localPosition(), game::C_LampFixtures::kWaitPlace);

    g.DragBulbTo(g.SocketAt());
    g.e.Steps(5, g.dt);  // snapping in, 1/3 s
    EXPECT_EQ(g.bulb.ms_spriteRenderer->sprite, g.bulb.ms_sprite[game::C_LampFixtures::kNew]);
    g.e.Step(g.dt);
    EXPECT_EQ(g.bulb.ms_spriteRenderer->sprite, g.bulb.ms_sprite[game::C_LampFixtures::kLit]);
    EXPECT_EQ(g.bulb.transform().localScale().x, 1);
    EXPECT_EQ(g.bulb.transform().localPosition().xy(), g.bulb.m_starPos.xy());
    auto& level = g.repairLevel(kSalon);
    g.e.Steps(15, g.dt);  // lit for 1 s, still open
    EXPECT_TRUE(g.Open());
    EXPECT_FALSE(g.tool.m_done);
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 60, g.dt));
    EXPECT_TRUE(g.tool.m_done);
    EXPECT_EQ(g.Broken().ms_spriteRender->sprite, g.Broken().ms_sprite[0]);
    EXPECT_FALSE(g.Broken().mg_particle->activeSelf());
    EXPECT_TRUE(g.tools().m_usedInstrument[static_cast<size_t>(g.slot)]);
    EXPECT_EQ(level.m_workInstrument, 1);
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 120, g.dt));
    g.e.Steps(20, g.dt);
    EXPECT_EQ(level.m_workInstrument, 1);
    EXPECT_FALSE(g.slotButton(g.slot).gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The back button in the close-up takes the tool away and closes it; when
// the bar is back the fitting sparks again, and the next close-up starts
// over with the old bulb in place and every wire loose.
TEST(C_Fixtures, LeftWithTheBackButtonTheCloseUpStartsOver) {
    eng::LogCapture log;
    FixturesScene g;
    g.OpenCloseUp();
    g.FreeWires();
    g.TapEnds(g.End(0, 0), g.End(0, 1));
    g.Tap(g.button(kBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(g.StepUntil([&] { return !g.Open(); }, 10, g.dt));
    ASSERT_TRUE(g.StepUntil([&] { return g.slotButton(g.slot).mc_collider->isActiveAndEnabled(); },
                            60, g.dt));
    EXPECT_FALSE(g.tool.m_done);
    EXPECT_TRUE(g.Broken().mg_particle->activeSelf());
    EXPECT_EQ(g.tools().m_usedInstrument[static_cast<size_t>(g.slot)], false);

    EXPECT_EQ(&g.TakeOut(), &g.tool);
    g.OpenCloseUp();
    EXPECT_FALSE(g.bulb.f_IsNew());
    EXPECT_FALSE(g.tool.mg_doneWire[0]->activeSelf());
    EXPECT_FALSE(g.End(0, 0).m_work);
    EXPECT_TRUE(g.End(0, 0).gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A fade that ends after the back button put the tool away opens nothing and
// finishes nothing: neither the close-up over the returned bar, nor the slot.
TEST(C_Fixtures, AFadeEndingAfterTheToolWasPutAwayDoesNothing) {
    for (const bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "back while the new bulb is lit" : "back while fading in");
        eng::LogCapture log;
        FixturesScene g;
        if (lit) {
            g.OpenCloseUp();
            g.FreeWires();
            g.JoinAll();
            g.DragBulbTo(g.SocketAt());
            g.e.Steps(23, g.dt);  // lit for 1 s: the fade back has begun
        } else {
            g.e.Steps(6, g.dt);  // the back button has popped in
            g.Tap(g.Broken().gameObject(), g.dt);
        }
        g.Tap(g.button(kBackGarage).gameObject(), g.dt);
        ASSERT_TRUE(g.StepUntil(
            [&] { return g.slotButton(g.slot).mc_collider->isActiveAndEnabled(); }, 120, g.dt));
        g.e.Steps(30, g.dt);
        EXPECT_FALSE(g.Open());
        EXPECT_FALSE(g.tool.m_done);
        EXPECT_FALSE(g.tools().m_usedInstrument[static_cast<size_t>(g.slot)]);
        EXPECT_EQ(g.repairLevel(kSalon).m_workInstrument, 0);
        EXPECT_TRUE(g.slotButton(g.slot).gameObject().activeSelf());
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

// Bad wire data is found when the tool is made: one line per mistake naming
// the object, the bad ends left out (and hidden), and a pair that cannot be
// joined counts as joined, so the close-up can still be finished.
TEST(C_Fixtures, BadWiresAreLoggedAtLoadAndLeftOut) {
    eng::LogCapture log;
    testing_support::TestEngine e;
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("resources/Bad.json", R"({"name": "Bad", "children": [
        {"name": "Tool", "components": [{"type": "C_Fixtures", "fields": {
            "mg_doneWire": ["@Done_0", "@Done_1", null],
            "c_wires": [null, "@W_odd:C_Wire", "@W_0:C_Wire", "@W_1a:C_Wire", "@W_1b:C_Wire",
                        "@W_2a:C_Wire", "@W_2b:C_Wire"]}}]},
        {"name": "Done_0", "active": false}, {"name": "Done_1", "active": false},
        {"name": "W_odd", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 5}}]},
        {"name": "W_0", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 0}}]},
        {"name": "W_1a", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 1}}]},
        {"name": "W_1b", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 1}}]},
        {"name": "W_2a", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 2}}]},
        {"name": "W_2b", "components": [{"type": "C_Wire", "fields": {"c_fixtures": "@Tool:C_Fixtures", "m_id": 2}}]}]})");
    eng::GameObject* root = e->Instantiate("Bad", {});
    ASSERT_NE(root, nullptr);
    auto& tool = *root->Find("Tool")->GetComponent<game::C_Fixtures>();
    EXPECT_EQ(log.Count("RepairScene: 'Bad/Tool' c_wires[0] is empty"), 1);
    EXPECT_EQ(log.Count("'Bad/W_odd' has pair id 5"), 1);
    EXPECT_EQ(log.Count("RepairScene: 'Bad/Tool' pair 0 has 1 ends"), 1);
    EXPECT_EQ(log.Count("RepairScene: 'Bad/Tool' mg_doneWire[2] is not set"), 1);
    EXPECT_EQ(tool.c_wires.size(), 5u);
    EXPECT_FALSE(root->Find("W_odd")->activeSelf());

    EXPECT_EQ(tool.f_CountJoined(), 1);  // pair 0 cannot be joined, pair 1 is loose
    auto* a = root->Find("W_1a")->GetComponent<game::C_Wire>();
    auto* b = root->Find("W_1b")->GetComponent<game::C_Wire>();
    tool.f_ClikWire(a);
    tool.f_ClikWire(b);
    EXPECT_TRUE(root->Find("Done_1")->activeSelf());
    EXPECT_EQ(tool.f_CountJoined(), 3);
}

}  // namespace

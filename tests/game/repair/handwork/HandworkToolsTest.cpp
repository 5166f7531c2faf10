#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/Autoplay.h"
#include "game/GameComponents.h"
#include "game/core/C_Button.h"
#include "game/core/C_Help.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/handwork/C_Forceps.h"
#include "game/repair/handwork/C_ForcepsProblem.h"
#include "game/repair/handwork/C_Hole.h"
#include "game/repair/handwork/C_Needle.h"
#include "game/repair/handwork/C_NeedleProblem.h"
#include "game/repair/handwork/C_Oil.h"
#include "game/repair/handwork/C_OilCap.h"
#include "game/repair/handwork/C_OilProblem.h"
#include "game/repair/handwork/C_Sealant.h"
#include "game/repair/handwork/C_SealantProblem.h"
#include "game/repair/handwork/HandScene.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::HandScene;

constexpr int kGarage = 1, kSalon = 2, kMotor = 3;
constexpr int kBackGarage = 6;
constexpr eng::Vec2 kNowhere{-1.2f, 0.6f};

int CapsOn(const game::C_OilProblem& filler) {
    int on = 0;
    for (const eng::GameObject* cap : filler.mg_cap)
        on += cap->activeSelf() ? 1 : 0;
    return on;
}

bool HelpShown() {
    return game::C_Help::mc_this->mt_arrow->gameObject().activeSelf();
}

// Pours into the open opening until the engine is full; answers the frames it took.
int PourUntilFull(HandScene& g, game::C_Oil& oil) {
    game::C_OilProblem& filler = *oil.c_oilProblem;
    int frames = 0;
    while (!filler.m_oil && frames < 120) {
        g.MoveRayTo(oil, filler.f_PosCap());
        ++frames;
    }
    return frames;
}

// Carries the resting cap onto the open opening and lets go there.
void CapIt(HandScene& g, game::C_Oil& oil) {
    g.PressOn(oil.c_oilCap->gameObject());
    const eng::Vec2 opening = oil.c_oilProblem->f_PosCap();
    g.FingerTo({opening.x, opening.y - game::C_OilCap::kAboveFinger});
    g.Lift();
}

// Taps the oil's button once the engine is full: the cap comes instead of the can.
void TakeCap(HandScene& g, int slot) {
    game::C_ButtonInstrument& button = g.slotButton(slot);
    ASSERT_TRUE(g.StepUntil([&] { return button.mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    g.Tap(button.gameObject(), g.dt);
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().c_usedInstrument != nullptr; }, 30, g.dt));
}

void PlayOil(HandScene& g, game::C_Instrument& tool) {
    auto& oil = dynamic_cast<game::C_Oil&>(tool);
    game::C_OilProblem& filler = *oil.c_oilProblem;
    EXPECT_EQ(CapsOn(filler), 1);  // opened when the bar first showed the can
    g.Press(oil);
    g.e.Steps(5, g.dt);  // tilted, the gauge up (1/3 s)
    EXPECT_FLOAT_EQ(filler.mt_oilSensor->localScale().x, 1);
    EXPECT_TRUE(HelpShown());
    EXPECT_NEAR(game::f_TurnValue(filler.mt_arrow->localRotation()), 0.8f, 1e-5);
    // 0.3 a second: over 1 after 3.33 s, the 54th frame of 1/16 s.
    bool poured = false, glugs = false;
    for (int i = 0; i < 53; ++i) {
        g.MoveRayTo(oil, filler.f_PosCap());
        poured = poured || oil.mp_particle->emission.enabled;
        glugs = glugs || g.Other() == "Sound/Other/Oil";
    }
    EXPECT_TRUE(poured);
    EXPECT_TRUE(glugs);
    EXPECT_FALSE(filler.m_oil);
    EXPECT_LT(game::f_TurnValue(filler.mt_arrow->localRotation()), -0.75f);
    g.MoveRayTo(oil, filler.f_PosCap());
    EXPECT_TRUE(filler.m_oil);
    EXPECT_FALSE(filler.m_work);
    g.MoveRayTo(oil, filler.f_PosCap());
    EXPECT_FALSE(oil.mp_particle->emission.enabled);
    EXPECT_NE(g.Other(), "Sound/Other/Oil");
    g.Release();
    // Home after 1/3 s; the can shrinks away there and the cap comes 0.5 s on.
    g.e.Steps(6, g.dt);
    EXPECT_TRUE(oil.c_oilCap->gameObject().activeSelf());
    g.e.Steps(7, g.dt);
    EXPECT_FLOAT_EQ(oil.mt_trans->localScale().x, 0);
    EXPECT_TRUE(oil.gameObject().activeSelf());  // at zero size
    EXPECT_FLOAT_EQ(oil.c_oilCap->mt_trans->localScale().x, 0);
    ASSERT_TRUE(
        g.StepUntil([&] { return oil.c_oilCap->mc_collider->isActiveAndEnabled(); }, 12, g.dt));
    EXPECT_FALSE(g.tools().m_usedInstrument[static_cast<size_t>(oil.m_idInstrument)]);
    // Dropped beside the opening it flies home; on the opening it caps it.
    g.PressOn(oil.c_oilCap->gameObject());
    g.FingerTo(kNowhere);
    g.Lift();
    EXPECT_FALSE(filler.m_work);
    ASSERT_TRUE(
        g.StepUntil([&] { return oil.c_oilCap->mc_collider->isActiveAndEnabled(); }, 20, g.dt));
    CapIt(g, oil);
    EXPECT_TRUE(filler.m_work);
    EXPECT_EQ(CapsOn(filler), 2);
    EXPECT_FALSE(oil.c_oilCap->gameObject().activeSelf());
}

void PlayNeedle(HandScene& g, game::C_Instrument& tool) {
    auto& needle = dynamic_cast<game::C_Needle&>(tool);
    auto& tear = dynamic_cast<game::C_NeedleProblem&>(g.fault(needle));
    g.Press(needle);
    EXPECT_NEAR(game::f_TurnValue(needle.mt_needleParent->rotation()), 0.5f, 1e-5);
    // A frame takes the next hole, eight of 1/16 s stitch it (2 a second).
    std::vector<size_t> order;
    int frames = 0;
    bool ticks = false;
    while (!tear.m_work && frames < 80) {
        g.MoveRayTo(needle, tear.transform().position().xy());
        ++frames;
        ticks = ticks || g.Other() == "Sound/Other/Needle";
        for (size_t k = 0; k < tear.c_hole.size(); ++k) {
            if (tear.c_hole[k]->m_done && std::find(order.begin(), order.end(), k) == order.end())
                order.push_back(k);
        }
    }
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(frames, 4 * 9 + 1);  // mended on the frame after the last stitch
    EXPECT_TRUE(ticks);
    EXPECT_FALSE(tear.gameObject().activeSelf());
    for (game::C_Hole* hole : tear.c_hole)
        EXPECT_FLOAT_EQ(hole->ms_nitka->size.x, hole->m_nitkaLengh);
}

void PlaySealant(HandScene& g, game::C_Instrument& tool) {
    auto& gun = dynamic_cast<game::C_Sealant&>(tool);
    g.Press(gun);
    const game::S_Problem& set = *gun.f_GetProblem();
    ASSERT_EQ(set.c_problem.size(), 2u);
    for (game::C_Problem* problem : set.c_problem) {
        auto& crack = dynamic_cast<game::C_SealantProblem&>(*problem);
        int frames = 0;
        while (!crack.m_work && frames < 80) {
            g.MoveRayTo(gun, crack.transform().position().xy());
            ++frames;
        }
        EXPECT_EQ(frames, 54);  // 0.3 a second, over 1 after 3.33 s
        EXPECT_TRUE(gun.mg_particleRay->activeSelf());
        EXPECT_LT(gun.mt_sealantPiston->localPosition().x, 0.23f);
        // Off the crack the gun is at rest at once; the crack fades for 2 s.
        g.MoveRayTo(gun, kNowhere);
        EXPECT_FALSE(gun.mg_particleRay->activeSelf());
        EXPECT_FLOAT_EQ(gun.mt_sealantPiston->localPosition().x, 0.23f);
        EXPECT_TRUE(crack.gameObject().activeSelf());
        EXPECT_GT(crack.ms_spriteRenderer->color.a, 0.8f);
    }
    g.e.Steps(32, g.dt);
    for (game::C_Problem* problem : set.c_problem)
        EXPECT_FALSE(problem->gameObject().activeSelf());
}

void PlayForceps(HandScene& g, game::C_Instrument& tool) {
    auto& forceps = dynamic_cast<game::C_Forceps&>(tool);
    const game::S_Problem& set = *forceps.f_GetProblem();
    ASSERT_EQ(set.c_problem.size(), 3u);
    auto piece = [&](size_t k) { return dynamic_cast<game::C_ForcepsProblem*>(set.c_problem[k]); };
    auto can = [&] { return forceps.mg_trachCan->transform().position().xy(); };
    g.Press(forceps);
    g.e.Steps(4, g.dt);
    EXPECT_NEAR(game::f_TurnValue(forceps.mt_forceps_0->localRotation()), 0.15f, 1e-5);
    EXPECT_FALSE(forceps.mg_trachCan->activeSelf());
    // The jaws close on the first piece under them; the can pops up.
    g.MoveRayTo(forceps, piece(0)->transform().position().xy());
    EXPECT_EQ(forceps.c_usedProblem, piece(0));
    EXPECT_TRUE(forceps.mg_trachCan->activeSelf());
    g.e.Steps(6, g.dt);
    EXPECT_NEAR(game::f_TurnValue(forceps.mt_forceps_0->localRotation()), 0, 1e-5);
    // Let go away from the can: home with the piece still in its jaws.
    g.MoveRayTo(forceps, kNowhere);
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(forceps); }, 20, g.dt));
    EXPECT_EQ(forceps.c_usedProblem, piece(0));
    EXPECT_TRUE(piece(0)->transform().IsChildOf(forceps.mt_trans));
    EXPECT_FALSE(piece(0)->m_work);
    // Taken again it points the help at the can; every piece goes in.
    g.Press(forceps);
    EXPECT_NEAR(game::C_Help::mc_this->mt_trans->position().x, can().x, 1e-4);
    for (size_t k = 0; k < 3; ++k) {
        if (k > 0) g.MoveRayTo(forceps, piece(k)->transform().position().xy());
        ASSERT_EQ(forceps.c_usedProblem, piece(k)) << k;
        g.e.Steps(5, g.dt);  // the can is up
        g.MoveRayTo(forceps, can());
        EXPECT_EQ(forceps.c_usedProblem, nullptr);
        EXPECT_TRUE(piece(k)->f_InCan());
    }
    // In the can after 2/3 s; the last one lands while the finger still drags.
    g.StepUntil([&] { return piece(2)->m_work; }, 12, g.dt);
    ASSERT_TRUE(piece(2)->m_work);
    EXPECT_FALSE(piece(2)->gameObject().activeSelf());
    EXPECT_FALSE(g.tools().m_usedInstrument[static_cast<size_t>(forceps.m_idInstrument)]);
}

struct Play {
    int level;
    const char* name;
    std::function<void(HandScene&, game::C_Instrument&)> play;
};

// Each tool played by touches to its end on the real levels, then let go:
// home, the burst, the slot reported once.
TEST(HandworkTools, EachIsPlayedToItsEndByTouches) {
    const Play plays[] = {
        {kMotor, "Oil", PlayOil},
        {kSalon, "Holes", PlayNeedle},
        {kSalon, "Sealant", PlaySealant},
        {kGarage, "Mud", PlayForceps},
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.name);
        eng::LogCapture log;
        HandScene g;
        const int slot = g.EnterWith(p.level, p.name);
        game::C_Instrument& tool = g.Take(slot);
        p.play(g, tool);
        if (game::C_TouchController::mc_this->c_touch) g.Release();
        g.e.Steps(16, g.dt);
        EXPECT_TRUE(g.tools().m_usedInstrument[static_cast<size_t>(slot)]);
        EXPECT_EQ(g.repairLevel(p.level).m_workInstrument, 1);
        EXPECT_FALSE(HelpShown());
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

// Taken back with the back button in the middle of a pour: the second
// finger cannot reach the button while the can is held; once it is let go
// the can goes with its gauge, sound and help, and brought back it pours on
// from where it was. Full and put away, it comes back as the cap, which the
// back button takes away with the can (it used to stay on screen).
TEST(HandworkTools, TheBackButtonDuringAPourKeepsWhatWasPoured) {
    eng::LogCapture log;
    HandScene g;
    const int slot = g.EnterWith(kMotor, "Oil");
    auto& oil = dynamic_cast<game::C_Oil&>(g.Take(slot));
    game::C_OilProblem& filler = *oil.c_oilProblem;
    g.Press(oil);
    g.e.Steps(4, g.dt);
    for (int i = 0; i < 20; ++i)
        g.MoveRayTo(oil, filler.f_PosCap());
    const float poured = filler.m_time;
    EXPECT_GT(poured, 0.3f);
    g.TapSecond(g.button(kBackGarage).gameObject());  // while the can is held
    EXPECT_EQ(g.tools().c_usedInstrument, &oil);
    g.MoveRayTo(oil, filler.f_PosCap());
    EXPECT_GT(filler.m_time, poured);
    const float needle = game::f_TurnValue(filler.mt_arrow->localRotation());
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(oil); }, 20, g.dt));
    g.Tap(g.button(kBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(
        g.StepUntil([&] { return !g.tools().c_usedInstrument && g.ui().m_clik; }, 60, g.dt));
    EXPECT_FLOAT_EQ(oil.mt_trans->localScale().x, 0);
    EXPECT_FALSE(oil.mp_particle->emission.enabled);
    EXPECT_NE(g.Other(), "Sound/Other/Oil");
    EXPECT_FLOAT_EQ(filler.mt_oilSensor->localScale().x, 0);
    EXPECT_FALSE(HelpShown());
    EXPECT_EQ(CapsOn(filler), 1);  // still open

    game::C_Instrument& again = g.Take(slot);
    ASSERT_EQ(&again, &oil);
    EXPECT_NEAR(game::f_TurnValue(filler.mt_arrow->localRotation()), needle, 1e-5);
    g.Press(oil);
    g.e.Steps(4, g.dt);
    const int frames = PourUntilFull(g, oil);
    EXPECT_LT(frames, 54 - 21 + 2);
    g.Release();
    ASSERT_TRUE(
        g.StepUntil([&] { return oil.c_oilCap->mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    g.Tap(g.button(kBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(
        g.StepUntil([&] { return !g.tools().c_usedInstrument && g.ui().m_clik; }, 60, g.dt));
    EXPECT_FALSE(oil.c_oilCap->gameObject().activeSelf());
    EXPECT_FALSE(oil.gameObject().activeSelf());

    // Full, the can does not come again: the cap does, with the can there at
    // zero size, so the back button takes the cap away too.
    TakeCap(g, slot);
    EXPECT_TRUE(oil.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(oil.mt_trans->localScale().x, 0);
    EXPECT_TRUE(oil.c_oilCap->gameObject().activeSelf());
    ASSERT_TRUE(
        g.StepUntil([&] { return oil.c_oilCap->mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    g.Tap(g.button(kBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(
        g.StepUntil([&] { return !g.tools().c_usedInstrument && g.ui().m_clik; }, 60, g.dt));
    EXPECT_FALSE(oil.c_oilCap->gameObject().activeSelf());
    EXPECT_FALSE(oil.gameObject().activeSelf());

    // And the cap still finishes it.
    TakeCap(g, slot);
    ASSERT_TRUE(
        g.StepUntil([&] { return oil.c_oilCap->mc_collider->isActiveAndEnabled(); }, 30, g.dt));
    CapIt(g, oil);
    g.e.Steps(4, g.dt);
    EXPECT_TRUE(g.tools().m_usedInstrument[static_cast<size_t>(slot)]);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// Let go holding a piece and put away with the back button, the forceps come
// back holding it: the can shows again, so the piece can be dropped and
// counted (before, the can stayed hidden and the forceps could never finish).
TEST(HandworkTools, ForcepsPutAwayHoldingAPieceComeBackWithTheCan) {
    eng::LogCapture log;
    HandScene g;
    const int slot = g.EnterWith(kGarage, "Mud");
    auto& forceps = dynamic_cast<game::C_Forceps&>(g.Take(slot));
    const game::S_Problem& set = *forceps.f_GetProblem();
    auto* held = dynamic_cast<game::C_ForcepsProblem*>(set.c_problem[1]);
    g.Press(forceps);
    g.MoveRayTo(forceps, held->transform().position().xy());
    ASSERT_EQ(forceps.c_usedProblem, held);
    g.TapSecond(g.button(kBackGarage).gameObject());  // refused while held
    EXPECT_EQ(g.tools().c_usedInstrument, &forceps);
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.Resting(forceps); }, 20, g.dt));
    g.Tap(g.button(kBackGarage).gameObject(), g.dt);
    ASSERT_TRUE(
        g.StepUntil([&] { return !g.tools().c_usedInstrument && g.ui().m_clik; }, 60, g.dt));
    EXPECT_FALSE(forceps.mg_trachCan->activeSelf());
    EXPECT_FALSE(held->gameObject().activeInHierarchy());
    // The other pieces are back on the car, the held one is not.
    EXPECT_TRUE(set.c_problem[0]->gameObject().activeInHierarchy());

    g.Take(slot);
    EXPECT_EQ(forceps.c_usedProblem, held);
    EXPECT_TRUE(held->gameObject().activeInHierarchy());
    EXPECT_TRUE(forceps.mg_trachCan->activeSelf());
    EXPECT_FLOAT_EQ(forceps.mg_trachCan->transform().localScale().x, 1);
    g.Press(forceps);
    g.MoveRayTo(forceps, forceps.mg_trachCan->transform().position().xy());
    EXPECT_EQ(forceps.c_usedProblem, nullptr);
    // The other two, and a let-go after the last one has landed: reported.
    for (size_t k : {size_t{0}, size_t{2}}) {
        g.MoveRayTo(forceps, set.c_problem[k]->transform().position().xy());
        g.e.Steps(5, g.dt);
        g.MoveRayTo(forceps, forceps.mg_trachCan->transform().position().xy());
    }
    g.Release();
    ASSERT_TRUE(g.StepUntil([&] { return g.tools().m_usedInstrument[static_cast<size_t>(slot)]; },
                            30, g.dt));
    EXPECT_TRUE(held->m_work);
    EXPECT_EQ(g.repairLevel(kGarage).m_workInstrument, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A hole half stitched when the level switches is no target afterwards: the
// next visit starts at the first hole again. And the tear is mended only
// when every hole is stitched, whichever were stitched first.
TEST(HandworkTools, TheTearStartsAfreshAndMendsOnlyWhenEveryHoleIsStitched) {
    HandScene g;
    auto& needle = dynamic_cast<game::C_Needle&>(g.TakeTool(kSalon, "Holes"));
    auto& tear = dynamic_cast<game::C_NeedleProblem&>(g.fault(needle));
    g.Press(needle);
    for (int i = 0; i < 13; ++i)  // hole 0, and half of hole 1
        g.MoveRayTo(needle, tear.transform().position().xy());
    ASSERT_TRUE(tear.c_hole[0]->m_done);
    ASSERT_EQ(tear.c_usedHole, tear.c_hole[1]);
    // Off the tear the stitching stops and the stitches stay.
    g.MoveRayTo(needle, kNowhere);
    EXPECT_EQ(g.Other(), "");
    g.e.Steps(4, g.dt);
    EXPECT_EQ(tear.c_usedHole, tear.c_hole[1]);
    g.Release();

    g.Enter(0);
    EXPECT_EQ(tear.c_usedHole, nullptr);
    auto& again = dynamic_cast<game::C_Needle&>(g.TakeTool(kSalon, "Holes"));
    auto& fresh = dynamic_cast<game::C_NeedleProblem&>(g.fault(again));
    for (game::C_Hole* hole : fresh.c_hole)
        EXPECT_FALSE(hole->m_done);
    // The last hole already stitched (as a stray target would leave it):
    // the others are still stitched, in order, before the tear is mended.
    fresh.c_hole.back()->m_done = true;
    g.Press(again);
    std::vector<size_t> order;
    int frames = 0;
    while (!fresh.m_work && frames < 60) {
        g.MoveRayTo(again, fresh.transform().position().xy());
        ++frames;
        for (size_t k = 0; k + 1 < fresh.c_hole.size(); ++k) {
            if (fresh.c_hole[k]->m_done && std::find(order.begin(), order.end(), k) == order.end())
                order.push_back(k);
        }
    }
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(frames, 3 * 9 + 1);
}

// The autoplay plays each of them to its end in the real levels (the oil can,
// then its cap; every piece into the can; each crack; the tear), and the tour
// photographs each at work, named after its level and tool.
TEST(HandworkTools, TheAutoplayPlaysEachAndTheTourPhotographsItAtWork) {
    struct Row {
        int level;
        const char* name;
        const char* shot;
    };
    for (const Row& row :
         {Row{kMotor, "Oil", "motor-Oil"}, Row{kSalon, "Holes", "salon-Holes"},
          Row{kSalon, "Sealant", "salon-Sealant"}, Row{kGarage, "Mud", "garage-Mud"}}) {
        SCOPED_TRACE(row.name);
        eng::LogCapture log;
        HandScene g;
        const int slot = g.EnterWith(row.level, row.name);
        testing_support::TempDir shots;
        game::Autoplay autoplay(*g.e);
        autoplay.SetTour(shots.path());
        g.e->AddSystem(&autoplay);
        std::vector<std::string> names;
        const bool done = g.StepUntil(
            [&] {
                for (const std::string& path : g.e->TakeScreenshotRequests())
                    names.push_back(std::filesystem::path(path).stem().string());
                return g.tools().m_usedInstrument[static_cast<size_t>(slot)];
            },
            4000, g.dt);
        g.e->RemoveSystem(&autoplay);
        EXPECT_TRUE(done);
        EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                [&](const std::string& n) { return n.substr(3) == row.shot; }),
                  1);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

// Broken tear and piece data: one line each naming the object; what is left
// still works.
TEST(HandworkTools, BadHoleAndPieceDataAreNamedAtLoad) {
    eng::LogCapture log;
    testing_support::TestEngine e;
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("resources/Hand.json", R"({"name": "Salon", "children": [
        {"name": "Hole", "components": [{"type": "SpriteRenderer"}, {"type": "C_Hole", "fields": {
            "ms_nitka": "@Hole:SpriteRenderer", "m_nitkaLengh": -1}}]},
        {"name": "Tear", "components": [{"type": "BoxCollider"}, {"type": "C_NeedleProblem",
            "fields": {"c_hole": ["@Hole:C_Hole", "@Nothing:C_Hole"]}}]},
        {"name": "Bare", "components": [{"type": "C_NeedleProblem"}]},
        {"name": "Mud", "components": [{"type": "BoxCollider"}, {"type": "C_ForcepsProblem"}]}
    ]})");
    eng::GameObject* root = e->Instantiate("Hand");
    ASSERT_NE(root, nullptr);
    for (const char* line : {
             "'Salon/Hole' C_Hole.m_nitkaLengh is -1",
             "'Salon/Tear' C_NeedleProblem.c_hole holds 1 empty of 2 holes",
             "'Salon/Bare' C_NeedleProblem.c_hole is not set",
             "'Salon/Mud' C_ForcepsProblem.ms_mudSprite is not set",
         }) {
        EXPECT_EQ(log.Count("RepairScene: " + std::string(line)), 1) << line;
    }
    auto& tear = *root->Find("Tear")->GetComponent<game::C_NeedleProblem>();
    ASSERT_EQ(tear.c_hole.size(), 1u);
    tear.f_Init();
    tear.f_ActivProblem(true);
    EXPECT_TRUE(tear.f_Work());  // takes the hole
    auto& bare = *root->Find("Bare")->GetComponent<game::C_NeedleProblem>();
    bare.f_Init();
    bare.f_ActivProblem(true);
    EXPECT_FALSE(bare.f_Work());  // nothing to stitch: mended
    EXPECT_TRUE(bare.m_work);
    auto& mud = *root->Find("Mud")->GetComponent<game::C_ForcepsProblem>();
    mud.f_Init();  // no sprite to draw from: the picture stays
    EXPECT_FALSE(mud.m_work);
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/AutoplayFitted.h"
#include "game/core/C_Help.h"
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
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using testing_support::FittedScene;

// Where a part is put in: its place is marked (hole covered, part fitted,
// bolt standing, gear on the axle).
bool PutIn(game::C_Touch& part) {
    if (auto* p = dynamic_cast<game::C_PathesMuve*>(&part))
        return p->m_work && !p->gameObject().activeSelf();
    if (auto* p = dynamic_cast<game::C_DetailMuve*>(&part)) return p->c_target->m_work;
    if (auto* p = dynamic_cast<game::C_BoltsMuve*>(&part)) return p->c_target->m_used;
    if (auto* p = dynamic_cast<game::C_GearMuve*>(&part)) return p->c_target->m_work;
    return false;
}

// Holds the wrench's head on each loose bolt until it is tight, then lets go.
void TightenAll(FittedScene& g, game::C_Bolts& bolts) {
    game::C_KeyMuve& wrench = *bolts.c_keyMuve;
    ASSERT_TRUE(g.StepUntil([&] { return FittedScene::Pickable(wrench); }, 30, g.dt));
    g.Hold(wrench);
    eng::Vec2 goal;
    for (int i = 0; i < 400 && game::AutoplayFitted::Goal(wrench, goal); ++i)
        g.MoveTo(goal);
    EXPECT_TRUE(wrench.f_AllTight());
    g.Up();
}

struct Case {
    const char* name;
    int level;
    const char* tool;
    bool bounce;  // flies back with a bounce
    bool help;    // the help hand points at its place when it is taken
    // Where a wrong drop of the first part goes: the other patch's hole, or
    // a place with nothing.
    std::function<eng::Vec2(game::C_Instrument&)> wrong;
};

eng::Vec2 Nowhere(game::C_Instrument&) {
    return {-1.2f, 0.75f};
}

eng::Vec2 OtherHole(game::C_Instrument& tool) {
    auto& patches = dynamic_cast<game::C_Patches&>(tool);
    return patches.f_GetPosProblem(1) - eng::Vec2{0, game::C_PathesMuve::kAbove};
}

const Case kCases[] = {
    {"patches", FittedScene::kGarage, "Pathches", true, true, OtherHole},
    {"motor bolts", FittedScene::kMotor, "BoltMotor", true, true, Nowhere},
    {"gearbox", FittedScene::kMotor, "Gear", false, false, Nowhere},
    {"underbody bolts", FittedScene::kBottom, "BoltBottom", true, true, Nowhere},
    {"suspension", FittedScene::kBottom, "Suspension", true, false, Nowhere},
};

// Each tool played by touches: its parts are laid out; the first one dropped
// wrong flies home (with a bounce, but for the gear, which shrinks back) and
// is not in; dropped right it is; the last part in (for the bolts, the
// wrench home with every bolt tight) finishes the slot, exactly once.
TEST(FittedTools, EachToolPlayedByTouches) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        FittedScene g;
        game::C_Instrument& tool = g.Choose(c.level, c.tool);
        EXPECT_FALSE(tool.mc_collider->enabled());  // the tool itself is never carried
        const std::vector<game::C_Touch*> parts = FittedScene::Parts(tool);
        ASSERT_GE(parts.size(), 2u);
        ASSERT_TRUE(g.StepUntil(
            [&] {
                return std::all_of(parts.begin(), parts.end(),
                                   [](const game::C_Touch* p) { return FittedScene::Home(*p); });
            },
            40, g.dt));

        game::C_Touch& first = *parts[0];
        const float rest = first.transform().localScale().x;
        g.Hold(first);
        if (eng::Vec2 place; c.help && game::AutoplayFitted::Goal(first, place)) {
            // The hint is at the part's own place (patches and bolts are
            // held 0.1 below their place), whatever it is dropped on.
            const eng::Vec2 hand = game::C_Help::mc_this->mt_trans->position().xy();
            EXPECT_LT((hand - (place + eng::Vec2{0, 0.1f})).Length(), 0.02f);
        }
        g.MoveTo(c.wrong(tool));
        g.Up();
        EXPECT_FALSE(PutIn(first));
        EXPECT_FALSE(FittedScene::Pickable(first));  // no second pick while it flies
        float biggest = 0;
        ASSERT_TRUE(g.StepUntil(
            [&] {
                biggest = std::max(biggest, first.transform().localScale().x);
                return FittedScene::Home(first);
            },
            20, g.dt));
        EXPECT_FLOAT_EQ(first.transform().localScale().x, rest);
        if (c.bounce) {
            EXPECT_GT(biggest, rest + 0.1f);
        } else {
            EXPECT_LE(biggest, 1.0f);
        }

        for (game::C_Touch* part : parts) {
            g.CarryHome(*part);
            ASSERT_TRUE(g.StepUntil([&] { return PutIn(*part); }, 10, g.dt));
        }
        if (auto* bolts = dynamic_cast<game::C_Bolts*>(&tool)) {
            EXPECT_FALSE(g.Finished(g.slot));
            TightenAll(g, *bolts);
        }
        EXPECT_TRUE(g.StepUntil([&] { return g.Finished(g.slot); }, 20, g.dt));
        g.e.Steps(60, g.dt);
        EXPECT_EQ(g.repairLevel(c.level).m_workInstrument, 1);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

}  // namespace

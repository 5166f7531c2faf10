#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_DetailTarget.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearProblem.h"
#include "game/repair/fitted/C_GearTarget.h"
#include "game/repair/fitted/C_KeyMuve.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PatchesProblem.h"
#include "game/repair/fitted/C_PathesMuve.h"
#include "game/repair/fitted/C_Suspension.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parts made in code, each list with one kind of mistake per entry.
struct Parts {
    testing_support::TestEngine t;
    eng::Engine& e = *t;

    template <class T>
    T* Add(const std::string& name) {
        return e.CreateObject(name)->AddComponent<T>();
    }
};

// The load check of the per-part lists: one "RepairScene: " line naming the
// tool per bad count or entry, and play goes on with the good entries.
TEST(FittedPartsCheck, BadListsAreOneLineEachAndTheirEntriesSkipped) {
    Parts p;
    auto* bolts = p.Add<game::C_Bolts>("Bolts");
    auto* wrench = p.Add<game::C_KeyMuve>("Wrench");
    auto* hole = p.Add<game::C_BoltsTarget>("Hole");
    auto* good = p.Add<game::C_BoltsMuve>("Bolt_0");
    good->c_target = hole;
    auto* holeless = p.Add<game::C_BoltsMuve>("Bolt_1");
    bolts->c_boltsMuve = {good, nullptr, holeless};
    bolts->c_keyMuve = wrench;

    auto* box = p.Add<game::C_GearProblem>("Gearbox");
    auto* axle0 = p.Add<game::C_GearTarget>("Axle_0");
    auto* axle1 = p.Add<game::C_GearTarget>("Axle_1");
    auto* gear0 = p.Add<game::C_GearMuve>("Gear_0");
    auto* gear1 = p.Add<game::C_GearMuve>("Gear_1");
    gear0->c_target = axle0;
    gear1->c_target = axle0;  // not its axle
    box->c_gearTarget = {axle0, axle1};
    box->c_gearMuve = {gear0, gear1};
    box->mg_bg = box->mg_fan = box->mg_smoke = &box->gameObject();

    auto* patches = p.Add<game::C_Patches>("Patches");
    patches->e_enum = game::E_Game::motor;
    auto* hole0 = p.Add<game::C_PatchesProblem>("Hole_0");
    auto* fits = p.Add<game::C_PathesMuve>("Patch_0");
    auto* astray = p.Add<game::C_PathesMuve>("Patch_1");
    astray->m_id = 3;  // the set has one hole
    patches->s_problem = {{{hole0}}};
    patches->c_pathesMuve = {fits, astray};

    auto* suspension = p.Add<game::C_Suspension>("Suspension");
    auto* place = p.Add<game::C_DetailTarget>("Place");
    auto* lonely = p.Add<game::C_DetailTarget>("Lonely");
    auto* part = p.Add<game::C_DetailMuve>("Part");
    part->c_target = place;
    suspension->s_problem = {{{place, lonely}}};
    suspension->c_detailMuve = {part};

    eng::LogCapture log;
    // 3 bolts, not 4; entry 1 empty; the wrench lacks Bolt_0's hole (Bolt_1
    // has none and is skipped).
    EXPECT_EQ(bolts->f_CheckParts(), 3);
    EXPECT_EQ(bolts->f_BoltCount(), 1);
    // 2 of each, not 4; pair 1's gear is on axle 0.
    EXPECT_EQ(box->f_CheckParts(), 2);
    EXPECT_EQ(box->f_PairCount(), 1);
    EXPECT_TRUE(box->f_Pair(0));
    EXPECT_FALSE(box->f_Pair(1));
    EXPECT_FALSE(box->f_Pair(7));
    // Patch_1's m_id 3 is outside the set.
    EXPECT_EQ(patches->f_CheckParts(), 1);
    EXPECT_TRUE(patches->f_Fits(fits));
    EXPECT_FALSE(patches->f_Fits(astray));
    EXPECT_EQ(patches->f_GetPosProblem(3), (eng::Vec2{0, -2}));  // logged, not read
    // The lonely place has no part: left out of the end.
    EXPECT_EQ(suspension->f_CheckParts(), 1);
    place->m_work = true;
    EXPECT_TRUE(suspension->f_Check());

    EXPECT_EQ(log.Count("RepairScene: "), 7);
    EXPECT_EQ(log.Count("RepairScene: 'Bolts'"), 3);
    EXPECT_EQ(log.Count("RepairScene: 'Gearbox'"), 2);
    EXPECT_EQ(log.Count("RepairScene: 'Patches'"), 1);
    EXPECT_EQ(log.Count("RepairScene: 'Suspension'"), 1);
}

}  // namespace

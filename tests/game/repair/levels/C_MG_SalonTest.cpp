#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/RepairScene.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testing_support::RepairScene;

constexpr int kSalon = game::C_GameMananger::kLevelSalon;

TEST(C_MG_Salon, ShowsOnlyTheDrawnInteriorAndItsFaults) {
    RepairScene g;
    auto& salon = *game::C_MG_Salon::mc_this;
    // An interior beyond the first four, shown by mistake in the scene: the
    // entry hides it too.
    eng::GameObject* extra = g.e->CreateObject("Extra", &salon.transform());
    salon.mg_salon.push_back(extra);
    std::set<int> drawn;
    for (int visit = 0; visit < 12; ++visit) {
        extra->SetActive(true);
        g.Enter(kSalon);
        int shown = 0;
        for (eng::GameObject* interior : salon.mg_salon)
            shown += interior->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        ASSERT_TRUE(salon.mg_salon[static_cast<size_t>(salon.m_idSalon)]->activeSelf());
        drawn.insert(salon.m_idSalon);
        // The drawn tools show the faults of this interior.
        const eng::Transform& interior =
            salon.mg_salon[static_cast<size_t>(salon.m_idSalon)]->transform();
        for (game::C_Instrument* tool : g.tools().l_usedInstrument) {
            if (salon.m_idSalon >= 4) break;  // the extra interior has no faults
            // The transmission's and fixtures' work is in their close-ups,
            // the scanners' places are shared by every interior.
            if (tool->f_GetProblem()->c_problem.empty()) continue;
            game::C_Problem& fault = g.fault(*tool);
            if (!fault.transform().IsChildOf(interior.parent())) continue;
            EXPECT_TRUE(fault.gameObject().activeInHierarchy());
            EXPECT_TRUE(fault.transform().IsChildOf(&interior));
        }
        g.Enter(0);
    }
    EXPECT_GE(drawn.size(), 4u);
}

}  // namespace

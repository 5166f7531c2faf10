#include "engine/core/Log.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"
#include "game/decor/DecorSceneCheck.h"
#include "game/support/DecorScene.h"

#include <gtest/gtest.h>

namespace {

using game::E_Decor;
using testing_support::DecorScene;

TEST(DecorSceneCheck, TheShippedSceneIsCleanAndBadDataIsNamed) {
    DecorScene g;
    g.LoadAndOpenMenu(DecorScene::kDt);
    game::C_MG_Decor& decor = g.decor();
    {
        eng::LogCapture log;
        EXPECT_EQ(game::CheckDecorScene(decor), 0);
    }
    // One more rim button than there are rim sprites, one colour offered
    // twice, a panel in the wrong slot, one without stops, a missing ornament.
    g.choice(E_Decor::disk, 7)->m_id = 8;
    g.choice(E_Decor::paint, 3)->m_id = 2;
    g.panel(E_Decor::decor).e_enum = E_Decor::paint;
    g.panel(E_Decor::decor).m_scrollPos.clear();
    decor.mt_decor[4] = nullptr;
    eng::LogCapture log;
    EXPECT_EQ(game::CheckDecorScene(decor), 5);
    EXPECT_TRUE(
        log.Contains("DecorScene: 'UI/RightAnchor/DecorTools/Rims' C_Panel.c_buttonPanel[7]"
                     ".m_id = 8 but there are 8 rim sprites"));
    EXPECT_TRUE(log.Contains("c_buttonPanel[3].m_id = 2 is offered twice"));
    EXPECT_TRUE(log.Contains("e_enum is paint but it sits in c_panel[2]"));
    EXPECT_TRUE(log.Contains("m_scrollPos is empty"));
    EXPECT_TRUE(log.Contains("C_MG_Decor.mt_decor[4] is not set"));
}

}  // namespace

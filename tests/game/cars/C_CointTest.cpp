/*
 * Checks the coin counter in three respects: its text and font size, the total kept in the prefs
 * under "Coint", and its place and visibility. The total is read from the prefs while the scene
 * starts, so a test that needs a special total writes it before LoadAndOpenMenu. The counter
 * animates over several frames, so the tests step the engine between a request and its check.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextMesh.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_UI.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using game::C_Coint;
using testing_support::GameScene;

constexpr double kDt = 1.0 / 16;

TEST(C_CointText, FontSizesOfTheCounterAndThePriceByMagnitude) {
    struct Case {
        int value;
        int counter, price;
    };
    // The rows sit on both sides of the powers of ten where a size changes. The counter drops at
    // 10000, 100000 and 1000000, the price already at 1000 and 10000, after which it stays at 40.
    const Case cases[] = {
        {0, 70, 60},     {999, 70, 60},    {1000, 70, 50},   {9999, 70, 50},    {10000, 60, 40},
        {99999, 60, 40}, {100000, 50, 40}, {999999, 50, 40}, {1000000, 45, 40},
    };
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    C_Coint& coint = *C_Coint::mc_this;
    game::C_BuyCar& panel = *game::C_CarController::mc_this->c_bayCar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // f_AddCoint takes a difference, so the wanted total minus the present one lands on the
        // row's value: going from 999 to 1000 adds 1.
        coint.f_AddCoint(c.value - coint.m_coint);
        EXPECT_EQ(coint.mt_text->text, std::to_string(c.value));
        EXPECT_EQ(coint.mt_text->fontSize, c.counter);
        panel.f_SetText(c.value);
        EXPECT_EQ(panel.mt_text->text, std::to_string(c.value));
        EXPECT_EQ(panel.mt_text->fontSize, c.price);
    }
}

TEST(C_CointStore, EveryChangeIsStoredAtOnceAndTheTotalNeverWraps) {
    GameScene g;
    // Five below the largest int, so adding 10 would pass it by 5; the total must stop at the
    // maximum instead.
    g.e->prefs().SetInt("Coint", std::numeric_limits<int>::max() - 5);
    g.LoadAndOpenMenu(kDt);
    C_Coint& coint = *C_Coint::mc_this;
    coint.f_AddCoint(10);
    EXPECT_EQ(coint.m_coint, std::numeric_limits<int>::max());
    EXPECT_EQ(g.e->prefs().GetInt("Coint"), coint.m_coint);
    coint.f_AddCoint(-std::numeric_limits<int>::max());
    EXPECT_EQ(g.e->prefs().GetInt("Coint"), 0);
    EXPECT_EQ(coint.mt_text->text, "0");
}

TEST(C_CointStore, ANegativeStoredTotalStartsAgainFromZero) {
    eng::LogCapture log;
    GameScene g;
    g.e->prefs().SetInt("Coint", -40);
    g.LoadAndOpenMenu(kDt);
    EXPECT_EQ(C_Coint::mc_this->m_coint, 0);
    EXPECT_EQ(g.e->prefs().GetInt("Coint"), 0);
    EXPECT_EQ(log.Count("C_Coint: f_Init: ERROR"), 1);
}

TEST(C_CointActiv, CentredInTheMenuAlsoWhenTheScreenTurnsInTheCornerOnTheRoad) {
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    C_Coint& coint = *C_Coint::mc_this;
    g.e.Steps(10, kDt);
    EXPECT_FLOAT_EQ(coint.transform().position().x, 0);
    EXPECT_FLOAT_EQ(coint.transform().localScale().x, 1);
    g.e->screen().SetSize(720, 1280);
    g.e.Steps(2, kDt);
    EXPECT_NEAR(coint.transform().position().x, 0, 1e-5);

    // With false as second argument the counter goes to a fixed local place instead of the centre.
    // Eight frames are half a second, enough for it to arrive.
    coint.f_Activ(true, false);
    g.e.Steps(8, kDt);
    EXPECT_EQ(coint.transform().localPosition(), (eng::Vec3{-0.32f, 0.85f, 0}));
    EXPECT_TRUE(coint.gameObject().activeSelf());
}

TEST(C_CointActiv, TheLastRequestWins) {
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    C_Coint& coint = *C_Coint::mc_this;
    g.e.Steps(10, kDt);
    // A pop-in right after a shrink: shown; a shrink during a pop-in: hidden.
    coint.f_Activ(false, true);
    // Only 0.125 s passes, so the next request meets the shrink under way; the shrink must not
    // hide the counter afterwards.
    g.e.Steps(2, kDt);
    coint.f_Activ(true, true);
    g.e.Steps(8, kDt);
    EXPECT_TRUE(coint.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(coint.transform().localScale().x, 1);
    coint.f_Activ(true, true);
    g.e.Steps(2, kDt);
    coint.f_Activ(false, true);
    g.e.Steps(8, kDt);
    EXPECT_FALSE(coint.gameObject().activeSelf());
    // Hidden already: nothing.
    coint.f_Activ(false, false);
    EXPECT_FALSE(coint.gameObject().activeSelf());
    EXPECT_EQ(coint.RunningSequenceCount(), 0u);
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/surface/C_Hammer.h"
#include "game/repair/surface/C_HammerProblem.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SurfaceScene;

constexpr int kGarage = game::C_GameMananger::kLevelGarage;
constexpr eng::Vec2 kNowhere{-1.2f, 0.6f};

// Counts the hammer's knocks: each shows the working point afresh, which
// restarts the star burst on it.
struct HammerScene : SurfaceScene {
    HammerScene()
        : hammer(dynamic_cast<game::C_Hammer&>(TakeTool(kGarage, "Hammer"))),
          stars(*hammer.mt_ray->gameObject().GetComponentInChildren<eng::ParticleSystem>(true)) {}
    void Watch() {
        const float t = stars.time();
        if (stars.isActiveAndEnabled() && t < last) ++blows;
        last = stars.isActiveAndEnabled() ? t : 1e9f;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            e.Step(dt);
            Watch();
        }
    }
    void MoveTo(eng::Vec2 world) {
        MoveRayTo(hammer, world);
        Watch();
    }
    game::C_Hammer& hammer;
    eng::ParticleSystem& stars;
    int blows = 0;
    float last = 1e9f;
};

// Let go on a dent, the hammer goes on knocking at its rest place, one blow
// every 2/3 s or so, without working the dent, until it is put away.
TEST(C_Hammer, LetGoOnADentItKnocksOnUntilPutAway) {
    HammerScene g;
    auto& dent = dynamic_cast<game::C_HammerProblem&>(*g.NextFault(g.hammer));
    g.Press(g.hammer);
    for (int i = 0; i < 8; ++i)
        g.MoveTo(dent.transform().position().xy());
    EXPECT_EQ(g.blows, 0);  // the first blow swings
    EXPECT_GT(g.hammer.mt_hammer->localScale().x, 1);
    const float alpha = dent.f_Alpha();
    EXPECT_LT(alpha, 1);
    g.Release();
    g.Steps(64);  // 4 s at rest
    EXPECT_TRUE(g.Resting(g.hammer));
    EXPECT_GE(g.blows, 5);
    EXPECT_LE(g.blows, 7);
    EXPECT_FLOAT_EQ(dent.f_Alpha(), alpha);

    g.Tap(g.button(6).gameObject(), g.dt);  // backGarage
    ASSERT_TRUE(
        g.StepUntil([&] { return g.ui().m_clik && !g.tools().c_usedInstrument; }, 60, g.dt));
    const int away = g.blows;
    g.Steps(32);
    EXPECT_EQ(g.blows, away);
}

// Picked up in the middle of a blow and put on a dent at once, the blow in
// progress carries the series on: one blow at a time, never two.
TEST(C_Hammer, OneBlowAtATime) {
    HammerScene g;
    game::C_Problem& dent = *g.NextFault(g.hammer);
    g.Press(g.hammer);
    for (int i = 0; i < 3; ++i)
        g.MoveTo(dent.transform().position().xy());
    g.Release();
    g.Steps(24);  // home, a blow still swinging
    ASSERT_TRUE(g.Resting(g.hammer));
    const int before = g.blows;
    g.Press(g.hammer);
    for (int i = 0; i < 32; ++i)  // 2 s on the dents
        g.MoveTo(g.NextFault(g.hammer)->transform().position().xy());
    EXPECT_GE(g.blows - before, 2);
    EXPECT_LE(g.blows - before, 3);
    // Off the dents the series ends with its blow.
    for (int i = 0; i < 16; ++i)
        g.MoveTo(kNowhere);
    const int off = g.blows;
    for (int i = 0; i < 32; ++i)
        g.MoveTo(kNowhere);
    EXPECT_EQ(g.blows, off);
}

}  // namespace

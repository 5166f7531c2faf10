#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

namespace {

TEST(C_Help, ShowsAtTheTargetAndParksOffScreen) {
    testing_support::GameScene g;
    g.LoadAndOpenMenu();
    game::C_Help& help = *game::C_Help::mc_this;
    float z = help.mt_trans->position().z;
    ASSERT_NE(help.mp_emission, nullptr);
    EXPECT_FALSE(help.mp_emission->enabled);
    EXPECT_EQ(help.mt_trans->position(), eng::Vec3(0, -2, z));

    help.f_SetHelp({0.4f, 0.2f}, 0.3f);
    EXPECT_EQ(help.mt_trans->position(), eng::Vec3(0.4f, 0.2f, z));
    EXPECT_FLOAT_EQ(help.mp_shape->radius, 0.3f);
    EXPECT_TRUE(help.mp_emission->enabled);
    EXPECT_TRUE(help.mt_arrow->gameObject().activeSelf());
    // The arrow bobs up to 0.15 half way through each second.
    g.e.Steps(29);
    EXPECT_NEAR(help.mt_arrow->localPosition().y, 0.15f, 0.002f);
    g.e.Steps(60);
    EXPECT_NEAR(help.mt_arrow->localPosition().y, 0.15f, 0.01f);

    // A new target moves it and starts the arrow again from the bottom (the
    // bob's first step runs at once).
    help.f_SetHelp({-0.4f, 0}, 0.1f);
    EXPECT_NEAR(help.mt_arrow->localPosition().y, 0, 0.001f);
    EXPECT_EQ(help.mt_trans->position(), eng::Vec3(-0.4f, 0, z));

    help.f_SetDiactiv();
    help.f_SetDiactiv();  // harmless when hidden
    EXPECT_EQ(help.mt_trans->position(), eng::Vec3(0, -2, z));
    EXPECT_FALSE(help.mp_emission->enabled);
    EXPECT_FALSE(help.mt_arrow->gameObject().activeSelf());
    EXPECT_EQ(help.RunningSequenceCount(), 0u);
}

}  // namespace

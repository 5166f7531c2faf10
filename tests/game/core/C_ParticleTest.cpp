/*
 * Fires the particle burst twice and checks that the second call moves it, restarts it and plays
 * its sound again beside the first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

namespace {

TEST(C_Particle, EachBurstRestartsAtItsPlace) {
    testing_support::GameScene g;
    g.LoadAndOpenMenu();
    game::C_Particle& burst = *game::C_Particle::mc_this;
    game::C_Sound& sound = *game::C_Sound::mc_this;
    // With the channels empty, the first burst's sound takes ma_other and the second, coming while
    // that one plays, takes ma_otherNext.
    sound.f_StopAllSound();
    auto* effect = burst.mt_trans->gameObject().GetComponent<eng::ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    float z = burst.mt_trans->position().z;
    EXPECT_FALSE(burst.mt_trans->gameObject().activeSelf());

    burst.f_SetParticle({0.5f, 0.1f});
    EXPECT_EQ(burst.mt_trans->position(), eng::Vec3(0.5f, 0.1f, z));
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(sound.ma_other->playingClip().path(), "Sound/Other/Particle");
    // Lets the effect run past 0.2 s; otherwise a time of 0 after the second call would prove
    // nothing.
    g.e.Steps(20);
    EXPECT_GT(effect->time(), 0.2f);

    // Cut and started again at the new place.
    burst.f_SetParticle({-0.5f, 0});
    EXPECT_EQ(burst.mt_trans->position(), eng::Vec3(-0.5f, 0, z));
    EXPECT_FLOAT_EQ(effect->time(), 0);
    EXPECT_EQ(sound.ma_otherNext->playingClip().path(), "Sound/Other/Particle");
}

}  // namespace

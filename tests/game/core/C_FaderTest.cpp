#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/A_Level.h"
#include "game/core/C_Fader.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameScene;

// 1/16 s frames: a fade of 1 s reaches 1 on its 16th update, exactly.
constexpr double kDt = 1.0 / 16;

struct FaderScene : GameScene {
    FaderScene() {
        LoadAndOpenMenu(kDt);
        e.Steps(40, kDt);  // the service fade and the menu's entry are over
        fader = game::C_Fader::mc_this;
        calls.clear();
    }
    void Step(int frames = 1) { e.Steps(frames, kDt); }
    game::C_Fader::f_ActivWorkFader Note(std::string name) {
        return [this, name] { calls.push_back(name + " at " + std::to_string(fader->alpha())); };
    }
    game::C_Fader* fader = nullptr;
    std::vector<std::string> calls;
};

TEST(C_Fader, Timeline) {
    FaderScene g;
    eng::LogCapture log;
    g.fader->f_Show(g.Note("switch"));
    g.Step(15);
    EXPECT_LT(g.fader->alpha(), 1);
    g.Step();
    EXPECT_FLOAT_EQ(g.fader->alpha(), 1);
    EXPECT_TRUE(g.calls.empty());
    // The first update after the step has reached 1.
    g.Step();
    EXPECT_EQ(g.calls, std::vector<std::string>{"switch at 1.000000"});
    EXPECT_TRUE(log.Contains("Reclama"));
    EXPECT_EQ(g.service.ads.interstitials, 1);
    // Interstitials off: the fade back starts in the same frame.
    EXPECT_FALSE(g.fader->m_isOn);
    EXPECT_TRUE(g.fader->enabled());
    g.Step(16);
    EXPECT_TRUE(g.fader->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(g.fader->alpha(), 0);
    g.Step();
    EXPECT_FALSE(g.fader->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(g.fader->m_spRen->color.a, 0);
}

TEST(C_Fader, TheAdvertisementSilencesAndRestartsTheMusic) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        FaderScene g;
        g.service.ads.holdInterstitial = true;
        game::C_Sound& sound = *game::C_Sound::mc_this;
        sound.f_BG(2);
        g.fader->f_Show(g.Note("switch"));
        g.Step(17);
        ASSERT_TRUE(g.fader->waitingForAd());
        EXPECT_FALSE(g.fader->enabled());
        g.service.ads.beforeShow(true);
        EXPECT_FALSE(sound.ma_bg->isPlaying());
        game::C_Sound::m_isMusic = music;
        g.service.ads.beforeShow(false);
        EXPECT_EQ(sound.ma_bg->isPlaying(), music);
        if (music) {
            EXPECT_EQ(sound.ma_bg->playingClip().path(), "Sound/BG/Garage_1");
        }
        g.Step(5);
        EXPECT_FLOAT_EQ(g.fader->alpha(), 1);  // black all through the advertisement
        g.service.ads.closed(service::EAdUnitStatus::_SHOWED);
        EXPECT_TRUE(g.fader->enabled());
        EXPECT_FALSE(g.fader->m_isOn);
        g.Step(17);
        EXPECT_FALSE(g.fader->gameObject().activeSelf());
    }
}

TEST(C_Fader, NeverDropsARequest) {
    // Asked during the advertisement: runs at black once it has closed.
    {
        FaderScene g;
        g.service.ads.holdInterstitial = true;
        g.fader->f_Show(g.Note("first"));
        g.Step(17);
        g.fader->f_Show(g.Note("second"));
        g.Step(3);
        EXPECT_EQ(g.calls.size(), 1u);
        g.service.ads.closed(service::EAdUnitStatus::_SHOWED);
        EXPECT_EQ(g.calls, (std::vector<std::string>{"first at 1.000000", "second at 1.000000"}));
        EXPECT_EQ(g.service.ads.interstitials, 1);
        EXPECT_FALSE(g.fader->m_isOn);  // then back to clear
    }
    // Asked while fading back: back to black from where the fade is.
    {
        FaderScene g;
        g.fader->f_Show(g.Note("first"));
        g.Step(17 + 4);
        EXPECT_FLOAT_EQ(g.fader->m_step, 0.75f);
        g.fader->f_Show(g.Note("second"));
        g.Step(4);
        EXPECT_EQ(g.calls.size(), 1u);
        g.Step();
        EXPECT_EQ(g.calls.back(), "second at 1.000000");
        EXPECT_EQ(g.service.ads.interstitials, 2);
    }
    // Two while fading to black, and one asked by a callback at black: all run.
    {
        FaderScene g;
        g.fader->f_Show(g.Note("first"));
        g.Step(8);
        g.fader->f_Show([&g] {
            g.calls.push_back("second");
            g.fader->f_Show(g.Note("asked at black"));
        });
        g.Step(9);
        EXPECT_EQ(g.calls, (std::vector<std::string>{"first at 1.000000", "second",
                                                     "asked at black at 1.000000"}));
        EXPECT_FALSE(g.fader->m_isOn);
    }
}

TEST(C_Fader, ALevelAskedForFromAFaderCallbackIsReached) {
    // A tool that finishes inside its own fade asks for the next level a frame later.
    FaderScene g;
    g.service.ads.holdInterstitial = true;
    auto& manager = g.manager();
    g.fader->f_Show([] {});
    g.Step(17);
    manager.f_ChoiseLevel(1);
    g.Step(3);  // the menu's leave ends; the request waits for the advertisement
    g.service.ads.closed(service::EAdUnitStatus::_SHOWED);
    EXPECT_EQ(g.level(), 1);
    EXPECT_TRUE(manager.a_levels[1]->gameObject().activeSelf());
    EXPECT_FALSE(manager.isSwitching());
}

}  // namespace

/*
 * Compares what the C_Sound channels play with the tables of clip paths. An id picks an entry of a
 * table, and its clip goes to ma_bg for music, ma_clik for clicks, and ma_other or ma_otherNext
 * for the other sounds. Most results are read through Playing, which turns a silent channel into
 * an empty text. The sound switch m_isSound is static, so it outlives a single call or row and has
 * to be set again where a test depends on it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/C_Sound.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using game::C_Sound;
using game::E_Button;
using testing_support::GameScene;

// What a channel plays: its clip's path, or "" when silent.
std::string Playing(const eng::AudioSource* channel) {
    return channel->isPlaying() ? channel->playingClip().path() : "";
}

struct SoundScene : GameScene {
    SoundScene() {
        LoadAndOpenMenu();
        sound = C_Sound::mc_this;
        // Silences whatever the menu has started, so that a sound found later was started by the
        // test itself.
        sound->f_StopAllSound();
    }
    C_Sound* sound = nullptr;
};

TEST(C_Sound, EveryTableEntryWithAPathHasItsOwnClip) {
    eng::LogCapture log;
    SoundScene g;
    std::set<std::string> files;
    // An entry must have a clip exactly when it has a path. The set is shared by all three tables,
    // and insert reports false for a file seen before, so two ids with the same file fail even
    // across tables.
    auto check = [&](const auto& clips, const auto& paths) {
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(std::string(paths[i]) + " at " + std::to_string(i));
            EXPECT_EQ(clips[i].empty(), paths[i].empty());
            if (!paths[i].empty()) {
                EXPECT_TRUE(files.insert(clips[i].file().string()).second);
            }
        }
    };
    check(g.sound->ma_bgClip, C_Sound::kMusicPaths);
    check(g.sound->ma_clikClip, C_Sound::kClikPaths);
    check(g.sound->ma_otherClip, C_Sound::kOtherPaths);
    // Clicks 1, 4 and 7 have no sound: silent, and nothing to report.
    g.sound->f_Clik(4);
    EXPECT_EQ(Playing(g.sound->ma_clik), "");
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// The names callers use must point at the clips they are named after: a name
// added, dropped or moved in the middle of a table shifts every later one.
TEST(C_Sound, NamesPointAtTheirClips) {
    const std::pair<int, std::string_view> music[] = {
        {C_Sound::kMusicStart, "Sound/BG/Start"},
        {C_Sound::kMusicGarage0, "Sound/BG/Garage_0"},
        {C_Sound::kMusicGarage3, "Sound/BG/Garage_3"},
        {C_Sound::kMusicRace, "Sound/BG/Race"},
    };
    const std::pair<int, std::string_view> clik[] = {
        {C_Sound::kClikArrow, "Sound/Clik/Arrow"},
        {C_Sound::kClikBuyCar, "Sound/Clik/BuyCar"},
        {C_Sound::kClikChoise, "Sound/Clik/Choise"},
        {C_Sound::kClikQuit, "Sound/Clik/Quit"},
        {C_Sound::kClikRate, "Sound/Clik/Rate"},
        {C_Sound::kClikButtonBack, "Sound/Clik/ButtonBack"},
        {C_Sound::kClikChoiseInstrument, "Sound/Clik/ChoiseInstrument"},
        {C_Sound::kClikWheel, "Sound/Clik/Wheel"},
    };
    const std::pair<int, std::string_view> other[] = {
        {C_Sound::kOtherParticleCar, "Sound/Other/ParticleCar"},
        {C_Sound::kOtherTakeItems, "Sound/Other/TakeItems"},
        {C_Sound::kOtherButtonActiv, "Sound/Other/ButtonActiv"},
        {C_Sound::kOtherPathches, "Sound/Other/Pathches"},
        {C_Sound::kOtherSpray, "Sound/Other/Spray"},
        {C_Sound::kOtherNeedle, "Sound/Other/Needle"},
        {C_Sound::kOtherSealant, "Sound/Other/Sealant"},
        {C_Sound::kOtherRengenWork, "Sound/Other/RengenWork"},
        {C_Sound::kOtherKey0, "Sound/Other/Key_0"},
        {C_Sound::kOtherKey1, "Sound/Other/Key_1"},
        {C_Sound::kOtherGears, "Sound/Other/Gears"},
        {C_Sound::kOtherRoadMuveMedium, "Sound/Road/MuveMedium"},
        {C_Sound::kOtherRoadCoint, "Sound/Road/Coint"},
        {C_Sound::kOtherRoadFuel, "Sound/Road/Fuel"},
        {C_Sound::kOtherRoadMuveUp, "Sound/Road/MuveUp"},
        {C_Sound::kOtherRoadWin, "Sound/Road/Win"},
    };
    // at() throws for an id past the end of the table, so a name without an entry fails instead of
    // reading foreign memory.
    for (const auto& [id, path] : music)
        EXPECT_EQ(C_Sound::kMusicPaths.at(id), path);
    for (const auto& [id, path] : clik)
        EXPECT_EQ(C_Sound::kClikPaths.at(id), path);
    for (const auto& [id, path] : other)
        EXPECT_EQ(C_Sound::kOtherPaths.at(id), path);
    // The count must follow the table: adding a path without a name, or a name without a path,
    // makes the two differ.
    EXPECT_EQ(C_Sound::kOtherCount, static_cast<int>(std::size(C_Sound::kOtherPaths)));
}

// Every garage tune is drawn, and nothing outside them.
TEST(C_Sound, GarageMusicDrawsEachGarageTune) {
    // The fixed seed gives the same draws on each run, and 200 draws for four tunes leave
    // practically no chance of missing one.
    eng::Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(C_Sound::f_GarageMusic(random));
    EXPECT_EQ(drawn, (std::set<int>{C_Sound::kMusicGarage0, C_Sound::kMusicGarage1,
                                    C_Sound::kMusicGarage2, C_Sound::kMusicGarage3}));
}

TEST(C_Sound, Channels) {
    // Each row acts through run and then states the clip expected on ma_other and ma_otherNext,
    // and the loop flag expected on ma_other.
    struct Case {
        const char* name;
        std::function<void(SoundScene&)> run;
        const char* other;
        const char* otherNext;
        bool otherLoops;
    };
    const Case cases[] = {
        {"two one-shots play together",
         [](SoundScene& g) {
             // Hammer, id 7, finds ma_other free; Pathches, id 5, finds it busy and goes to
             // ma_otherNext.
             g.sound->f_OtherSound(7, true);
             g.sound->f_OtherSound(5, true);
         },
         "Sound/Other/Hammer", "Sound/Other/Pathches", false},
        {"a third cuts the second",
         [](SoundScene& g) {
             g.sound->f_OtherSound(7, true);
             g.sound->f_OtherSound(5, true);
             // Both channels are busy now, and ma_otherNext is the one that gives way: Pump
             // replaces Pathches while Hammer plays on.
             g.sound->f_OtherSound(9, true);
         },
         "Sound/Other/Hammer", "Sound/Other/Pump", false},
        {"a loop waits while a one-shot plays on ma_other",
         [](SoundScene& g) {
             g.sound->f_OtherSound(7, true);
             // A loop does not move to the second channel when ma_other is busy; the call simply
             // starts nothing.
             g.sound->f_OtherLoop(6);
         },
         "Sound/Other/Hammer", "", false},
        {"and starts on a later frame of work, once it has ended",
         [](SoundScene& g) {
             g.sound->f_OtherSound(7, true);
             // The caller repeats the request each frame, as a tool at work would. The calls have
             // no effect until Hammer has ended, then one starts the Sponge loop and the later
             // ones leave it running.
             for (int frame = 0; frame < 120; ++frame) {
                 g.sound->f_OtherLoop(6);
                 g.e.Step();
             }
         },
         "Sound/Other/Sponge", "", true},
        {"a running loop drops other loops",
         [](SoundScene& g) {
             g.sound->f_OtherLoop(6);
             // The loop with id 8 neither replaces Sponge nor goes to ma_otherNext.
             g.sound->f_OtherLoop(8);
         },
         "Sound/Other/Sponge", "", true},
        {"a one-shot during a loop goes to the second channel",
         [](SoundScene& g) {
             g.sound->f_OtherLoop(6);
             g.sound->f_OtherSound(7, true);
         },
         "Sound/Other/Sponge", "Sound/Other/Hammer", true},
        {"a stop cuts whatever ma_other plays; ma_otherNext plays on",
         [](SoundScene& g) {
             g.sound->f_OtherSound(7, true);
             g.sound->f_OtherSound(5, true);
             // The id plays no part in a stop: 0 is not the sound that is playing, yet Hammer is
             // cut.
             g.sound->f_OtherSound(0, false);
         },
         "", "Sound/Other/Pathches", false},
        {"with sound off nothing starts and a stop is ignored",
         [](SoundScene& g) {
             g.sound->f_OtherLoop(6);
             // Switched off only after the loop has started, so the row also shows that a running
             // loop goes on, even when its own id 6 is asked to stop.
             C_Sound::m_isSound = false;
             g.sound->f_OtherSound(7, true);
             g.sound->f_OtherLoop(8);
             g.sound->f_OtherSound(6, false);
             g.sound->f_Clik(E_Button::quit);
             EXPECT_EQ(Playing(g.sound->ma_clik), "");
         },
         "Sound/Other/Sponge", "", true},
    };
    SoundScene g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one scene, so the channels are emptied and the sound switched on again
        // before each; otherwise a row would inherit what the last one left.
        g.sound->f_StopAllSound();
        C_Sound::m_isSound = true;
        c.run(g);
        EXPECT_EQ(Playing(g.sound->ma_other), c.other);
        EXPECT_EQ(Playing(g.sound->ma_otherNext), c.otherNext);
        EXPECT_EQ(g.sound->ma_other->loop, c.otherLoops);
    }
}

TEST(C_Sound, Music) {
    SoundScene g;
    g.sound->f_BG(3);
    EXPECT_EQ(Playing(g.sound->ma_bg), "Sound/BG/Garage_2");
    g.sound->f_StopAllSound();

    // Off: nothing plays and the remembered music stays.
    g.service.center.music = false;
    // The setting lives in the service center; C_Sound takes it over in UpdateChange, so a change
    // has to be followed by this call.
    g.sound->UpdateChange();
    g.sound->f_BG(5);
    EXPECT_EQ(Playing(g.sound->ma_bg), "");
    EXPECT_EQ(g.sound->m_musicId, 3);
    // On again: the remembered music, from its start.
    g.service.center.music = true;
    g.sound->UpdateChange();
    // No id is passed: the music comes from m_musicId, still 3, because the f_BG(5) made while
    // music was off did not replace it.
    g.sound->SetPauseOff();
    EXPECT_EQ(Playing(g.sound->ma_bg), "Sound/BG/Garage_2");
    EXPECT_TRUE(g.sound->ma_bg->loop);  // the scene's
    g.sound->SetPauseOn();
    EXPECT_EQ(Playing(g.sound->ma_bg), "");
    // The pause removes the clip instead of holding its position, which is why music comes back
    // from its start.
    EXPECT_TRUE(g.sound->ma_bg->clip.empty());

    eng::LogCapture log;
    // Neither id has a clip. Each call logs one error, and the remembered music stays 3.
    g.sound->f_BG(6);
    g.sound->f_OtherSound(34, true);
    EXPECT_EQ(log.Count("ERROR : no clip"), 2);
    EXPECT_EQ(g.sound->m_musicId, 3);
}

TEST(C_Sound, ClickOfEachAction) {
    // The expected click index of each action. The two cast values, 22 and 40, get index 0, the
    // same click as the arrows.
    const std::pair<E_Button, int> map[] = {
        {E_Button::quit, 5},
        {E_Button::rate, 6},
        {E_Button::arrowChoiseLeft, 0},
        {E_Button::arrowChoiseRight, 0},
        {E_Button::backMeny, 8},
        {E_Button::backGarage, 8},
        {E_Button::next, 8},
        {E_Button::start, 8},
        {E_Button::diski, 10},
        {E_Button::paint, 10},
        {E_Button::decor, 10},
        {E_Button::restart, 8},
        {E_Button::buyCar, 2},
        {static_cast<E_Button>(22), 0},
        {static_cast<E_Button>(40), 0},
    };
    SoundScene g;
    for (const auto& [action, index] : map) {
        SCOPED_TRACE(static_cast<int>(action));
        EXPECT_EQ(C_Sound::f_GetIDClik(action), index);
        g.sound->f_Clik(action);
        // Checks the second half of the way too: the index found above must be the clip that
        // really plays.
        EXPECT_EQ(Playing(g.sound->ma_clik), C_Sound::kClikPaths[static_cast<size_t>(index)]);
    }
}

}  // namespace

namespace {

// The settings switches reach the game's audio through the service layer's
// audio controller: the live C_Sound, and nothing once it has gone.
TEST(C_Sound, IsTheAudioTheSettingsSwitchesReach) {
    {
        SoundScene g;
        service::IZeloAudioController* audio = service::IZeloAudioController::_this();
        // The service layer must hold the very object the game uses; a setting changed through any
        // other would not reach the channels.
        ASSERT_EQ(audio, g.sound);
        g.service.center.music = false;
        audio->UpdateChange();
        g.sound->f_BG(C_Sound::kMusicStart);
        EXPECT_EQ(Playing(g.sound->ma_bg), "");
    }
    // The scene ended with the block above, and the pointer must be cleared with it, or the
    // settings would call into a destroyed object.
    EXPECT_EQ(service::IZeloAudioController::_this(), nullptr);
}

}  // namespace

/*
 * Runs audio sources on a stepped game clock and checks when they count as playing and what they
 * tell the audio device. The fixture writes short silent WAV files, so a clip's length is known to
 * the millisecond and its end falls on a known frame. The timing tests step frame 0 first, start
 * the sound there and then count frames of 0.02 s. Where the calls to the device matter, a fake
 * one is set that records them in order.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_support::TestEngine;

// A mono 16-bit WAV of `frames` silent samples at 1 kHz: one millisecond each.
std::string SilentWav(std::uint32_t frames) {
    std::string b;
    auto put32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk's header make the 36.
    put32(36 + frames * 2);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(1000);
    put32(2000);
    put16(2);
    put16(16);
    b += "data";
    put32(frames * 2);
    b.append(frames * 2, '\0');
    return b;
}

// Records the calls in the order they come. Voices count up from 1, so a stop can be matched to
// the play it ends. The log is borrowed and must outlive the device.
struct FakeDevice : eng::AudioDevice {
    struct Call {
        std::string what;
        std::string clip;
        Voice voice = 0;
        float volume = 0;
        bool loop = false;
    };
    std::vector<Call>* log;
    Voice next = 1;
    explicit FakeDevice(std::vector<Call>* l) : log(l) {}
    Voice Play(const eng::AudioClip& clip, bool loop, float volume) override {
        log->push_back({"play", clip.path(), next, volume, loop});
        return next++;
    }
    void Stop(Voice v) override { log->push_back({"stop", "", v}); }
    void SetVolume(Voice v, float volume) override { log->push_back({"volume", "", v, volume}); }
    void Pause(bool paused) override { log->push_back({paused ? "pause" : "resume"}); }
};

struct Audio : ::testing::Test {
    std::vector<FakeDevice::Call> calls;  // outlives the engine, which stops sources
    TestEngine e;
    eng::GameObject* go = nullptr;
    eng::AudioSource* src = nullptr;
    Audio() {
        e.WriteAsset("resources/Sound/Other/Hammer.wav", SilentWav(500));  // 0.5 s
        e.WriteAsset("resources/Sound/BG/Start.wav", SilentWav(300));      // 0.3 s
        // Has the RIFF and WAVE tags but ends before a whole chunk header.
        e.WriteAsset("resources/Sound/Other/Broken.wav", "RIFF....WAVEjunk");
        go = e->CreateObject("Sound");
        src = go->AddComponent<eng::AudioSource>();
        src->clip = e->audio().LoadClip("Sound/Other/Hammer");
    }
    // Frames of 0.02 s: the clock's start time of frame n is n * 0.02 s.
    void Frames(int n) { e.Steps(n, 0.02); }
};

TEST_F(Audio, OneShotEndsOnTheGameClockAtItsLength) {
    e.Step(0.02);  // frame 0 starts at 0 s
    ASSERT_NEAR(src->clip.length(), 0.5, 1e-9);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(24);  // frame 24 starts at 0.48 s
    EXPECT_TRUE(src->isPlaying());
    Frames(1);  // 0.50 s: over
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(e->audio().PlayingCount(), 0u);
}

TEST_F(Audio, PlayRestartsFromTheBeginning) {
    e.Step(0.02);
    src->Play();
    Frames(20);  // 0.40 s
    // Starting again at 0.40 s puts the end at 0.40 + 0.50 = 0.90 s.
    src->Play();
    Frames(24);  // 0.88 s: the first play would have ended at 0.5 s
    EXPECT_TRUE(src->isPlaying());
    Frames(1);  // 0.90 s
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Audio, LoopPlaysOnAndFinishesItsRoundWhenSwitchedOff) {
    e.Step(0.02);
    src->loop = true;
    src->Play();
    Frames(60);  // 1.2 s: in its third round (1.0 .. 1.5)
    EXPECT_TRUE(src->isPlaying());
    // Clearing the flag lets the round in progress run out, so silence comes at 1.50 s and not
    // here at 1.2 s.
    src->loop = false;
    Frames(14);  // 1.48 s
    EXPECT_TRUE(src->isPlaying());
    Frames(1);  // 1.50 s
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Audio, StopDisableAndHideSilenceTheSource) {
    e.Step(0.02);
    src->loop = true;
    src->Play();
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    src->Play();
    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    // Enabled and started again, so that the next check sees hiding alone stop the sound.
    src->SetEnabled(true);
    src->Play();
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());

    eng::LogCapture log;
    src->Play();  // refused while hidden
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "AudioSource: Play: 'Sound'"));
}

TEST_F(Audio, PlayOnEnableStartsWhenShown) {
    src->SetEnabled(false);
    src->playOnEnable = true;
    EXPECT_FALSE(src->isPlaying());
    // Setting the flag on a disabled source starts nothing; the change to enabled does, with no
    // frame in between.
    src->SetEnabled(true);
    EXPECT_TRUE(src->isPlaying());
    // Hiding stops the source, and being shown again counts as enabling, so it starts anew.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(Audio, MissingOrBrokenClipIsEmptyAndSilent) {
    // Three ways to fail: no such file, a file that does not parse, and a path that leaves the
    // resources folder. Each gives an empty clip that still carries the path asked for.
    for (const char* path : {"Sound/Other/Nope", "Sound/Other/Broken", "../outside"}) {
        eng::LogCapture log;
        eng::AudioClip clip = e->audio().LoadClip(path);
        EXPECT_TRUE(clip.empty()) << path;
        EXPECT_EQ(clip.path(), path);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("LoadClip: '") + path)) << path;
        src->clip = clip;
        // A loop has no end on the clock, so the silence below has to come from the clip being
        // empty.
        src->loop = true;
        src->Play();
        EXPECT_FALSE(src->isPlaying()) << path;
    }
    // A good clip is loaded once and shared.
    EXPECT_EQ(e->audio().LoadClip("Sound/BG/Start"), e->audio().LoadClip("Sound/BG/Start"));
}

TEST_F(Audio, SceneDataNamesClipsByPath) {
    e.WriteAsset("resources/Sounds.json", R"({
      "name": "Sounds",
      "children": [
        { "name": "Bg", "components": [ { "type": "AudioSource", "fields": {
            "clip": "Sound/BG/Start", "loop": true, "volume": 0.5, "playOnEnable": true } } ] },
        { "name": "Other", "components": [ { "type": "AudioSource", "fields": {
            "clip": "Sound/Other/Gone" } } ] }
      ] })");
    // Captures from before Instantiate, because the clips are loaded while the scene is built. A
    // missing one is logged with the object's path and the field, and the rest of the scene is
    // still made.
    eng::LogCapture log;
    eng::GameObject* root = e->Instantiate("Sounds");
    ASSERT_NE(root, nullptr);
    auto* bg = root->Find("Bg")->GetComponent<eng::AudioSource>();
    EXPECT_EQ(bg->clip.path(), "Sound/BG/Start");
    EXPECT_TRUE(bg->loop);
    EXPECT_FLOAT_EQ(bg->volume, 0.5f);
    EXPECT_TRUE(bg->isPlaying());
    auto* other = root->Find("Other")->GetComponent<eng::AudioSource>();
    EXPECT_TRUE(other->clip.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Sounds: Sounds/Other: AudioSource.clip"));
    EXPECT_TRUE(log.Contains("Sound/Other/Gone"));
}

TEST_F(Audio, DeviceHearsPlayStopVolumeAndTheEndOfOneShots) {
    e->audio().SetDevice(std::make_unique<FakeDevice>(&calls));
    e.Step(0.02);
    src->volume = 1.5f;  // clamped
    src->Play();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "play");
    EXPECT_EQ(calls[0].clip, "Sound/Other/Hammer");
    EXPECT_FLOAT_EQ(calls[0].volume, 1.0f);
    // A plain field write: the device hears of it when the next frame runs, as one volume call.
    src->volume = 0.25f;
    Frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].what, "volume");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f);
    // With the frame before, 25 frames have passed since Play, which is the clip's 0.5 s.
    Frames(24);  // 0.5 s: the one-shot's voice is released
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].what, "stop");
    EXPECT_EQ(calls[2].voice, calls[0].voice);

    e->SetPaused(true);
    e->SetPaused(false);
    EXPECT_EQ(calls.back().what, "resume");
}

// Play gave the device a one-shot, so when the flag changes later the device's voice still ends at
// 0.5 s while the source plays on. Without a second play call with loop on, the source would count
// as playing but be silent. The test asks that this call is the last one, not when it comes.
TEST_F(Audio, LoopSwitchedOnDuringAOneShotRestartsTheDeviceVoice) {
    e->audio().SetDevice(std::make_unique<FakeDevice>(&calls));
    e.Step(0.02);
    src->Play();
    src->loop = true;
    Frames(25);  // 0.5 s: the device's one-shot is over, the timeline loops
    EXPECT_TRUE(src->isPlaying());
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back().what, "play");
    EXPECT_TRUE(calls.back().loop);
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using testing_support::TestEngine;

// 0.1 s of mono 16-bit at 8 kHz, as `format` (1: PCM). Other formats get a
// fact chunk, so their length is known even where they cannot be decoded.
std::string Wav(std::uint16_t format) {
    const std::uint32_t frames = 800;
    std::string b = "RIFF";
    auto put32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    put32(0);
    b += "WAVEfmt ";
    put32(16);
    put16(format);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    if (format != 1) {
        b += "fact";
        put32(4);
        put32(frames);
    }
    b += "data";
    put32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        put16((i / 10) % 2 ? 0x2000 : 0xe000);
    return b;
}

// The real SDL_mixer path, on SDL's dummy driver (no sound card needed).
TEST(MixerAudioDevice, PlaysClipsOnTheDummyDriverAndSkipsBrokenOnes) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestEngine e;
    e.WriteAsset("resources/Sound/Tone.wav", Wav(1));
    e.WriteAsset("resources/Sound/Odd.wav", Wav(0x1234));
    std::string why;
    auto device = eng::MixerAudioDevice::Open(why);
    ASSERT_TRUE(device) << why;

    eng::AudioClip tone = e->audio().LoadClip("Sound/Tone");
    ASSERT_FALSE(tone.empty());
    // More voices than the first channel count: the device makes room.
    std::vector<eng::AudioDevice::Voice> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(device->Play(tone, true, 0.5f));
    for (auto v : voices)
        EXPECT_NE(v, 0u);
    for (auto v : voices)
        device->Stop(v);
    device->Stop(voices[0]);  // stale: nothing happens

    EXPECT_EQ(device->Play(eng::AudioClip{}, false, 1), 0u);
    eng::AudioClip odd = e->audio().LoadClip("Sound/Odd");
    ASSERT_FALSE(odd.empty());
    eng::LogCapture log;
    EXPECT_EQ(device->Play(odd, false, 1), 0u);
    EXPECT_EQ(device->Play(odd, false, 1), 0u);
    EXPECT_EQ(log.Count("Audio: cannot decode 'Sound/Odd'"), 1);

    e->audio().SetDevice(std::move(device));
    auto* src = e->CreateObject("S")->AddComponent<eng::AudioSource>();
    src->clip = tone;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    e.Steps(10, 0.02);
    EXPECT_FALSE(src->isPlaying());
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

/*
 * Builds WAV and Ogg Vorbis files in memory, byte by byte, and checks the lengths and refusals
 * that AudioFileInfo gives for them. The Put helpers append single fields, Wav and Ogg join them
 * into files, and the tests read those as built or damage them first. Lengths are compared in
 * clock ticks of a microsecond: 22050 frames at 44100 Hz are 500,000.
 */
#include "engine/audio/AudioFileInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as RIFF and Ogg both store numbers: 0x01020304 becomes 04 03 02 01.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint32_t frames = 0;
    std::uint32_t declaredData = 0;  // 0: the real size
    bool listChunkFirst = false;     // an odd-sized chunk before the data
};

Bytes Wav(const WavSpec& s) {
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // readers must not trust this
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, s.format);
    Put16(b, s.channels);
    Put32(b, s.rate);
    // Bytes per frame over the channels: 2 × 16 / 8 = 4 by default, so 22050 frames make 88,200
    // bytes of data.
    std::uint16_t block = static_cast<std::uint16_t>(s.channels * s.bits / 8);
    Put32(b, s.rate * block);
    Put16(b, block);
    Put16(b, s.bits);
    if (s.listChunkFirst) {
        PutTag(b, "LIST");
        // RIFF pads an odd chunk to an even length but leaves the pad out of the declared size; a
        // reader that skips just 3 bytes looks for the data tag one byte early.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and a pad byte
    }
    PutTag(b, "data");
    std::uint32_t bytes = s.frames * block;
    Put32(b, s.declaredData ? s.declaredData : bytes);
    b.resize(b.size() + bytes, 0);
    return b;
}

TEST(AudioFileInfo, WavLengthFromDataAndFormat) {
    struct Case {
        const char* name;
        WavSpec spec;
        eng::Clock::Ticks ticks;
    };
    const Case cases[] = {
        {"stereo 16-bit", {.frames = 22050}, 500'000},
        {"mono 8-bit", {.channels = 1, .rate = 8000, .bits = 8, .frames = 2000}, 250'000},
        {"chunk before data", {.rate = 1000, .frames = 3, .listChunkFirst = true}, 3'000},
        // A streaming writer's size: only the bytes present count.
        {"data size past the end",
         {.rate = 1000, .frames = 100, .declaredData = 0xFFFFFFFFu},
         100'000},
        {"rounded to a tick", {.rate = 3, .frames = 1}, 333'333},
    };
    for (const auto& c : cases) {
        std::string why;
        auto info = eng::AudioFileInfo::ReadWav(Wav(c.spec), why);
        ASSERT_TRUE(info) << c.name << ": " << why;
        EXPECT_EQ(info->LengthTicks(), c.ticks) << c.name;
    }
}

TEST(AudioFileInfo, MalformedWavIsRefusedWithAReason) {
    Bytes noData = Wav({.frames = 10});
    // 12 bytes of RIFF header and 8 + 16 of the fmt chunk make 36, so the cut falls right before
    // the data tag.
    noData.resize(36);  // header and fmt chunk only
    Bytes zeroChannels = Wav({.channels = 0, .frames = 10});
    Bytes valid = Wav({.frames = 10});
    Bytes notRiff = valid;
    notRiff[0] = 'X';
    // The truncated case keeps 20 bytes: the fmt chunk's tag and size are there, but none of its
    // 16 bytes.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"no data chunk", noData},
        {"zero channels", zeroChannels},
        {"truncated fmt", Bytes(valid.begin(), valid.begin() + 20)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(eng::AudioFileInfo::ReadWav(bytes, why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
}

// One page holding one packet. The segment table has a single entry, the packet's size, so a
// packet must stay below 255 bytes, the value that means "continued".
Bytes OggPage(std::uint64_t granule, const Bytes& packet) {
    Bytes b;
    PutTag(b, "OggS");
    b.push_back(0);  // version
    b.push_back(0);  // flags
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    Put32(b, 1);  // serial
    Put32(b, 0);  // sequence
    Put32(b, 0);  // checksum (not checked)
    b.push_back(1);
    b.push_back(static_cast<std::uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

Bytes Ogg(std::uint32_t rate, std::uint64_t lastGranule) {
    Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's'};
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    id.resize(30, 0);
    Bytes b = OggPage(0, id);
    // The audio packets are filler: the length comes from the last page's granule, the count of
    // samples up to its end, and no packet needs decoding.
    Bytes audio = OggPage(lastGranule / 2, Bytes(40, 0x55));
    Bytes last = OggPage(lastGranule, Bytes(40, 0x55));
    b.insert(b.end(), audio.begin(), audio.end());
    b.insert(b.end(), last.begin(), last.end());
    return b;
}

TEST(AudioFileInfo, OggLengthFromLastGranule) {
    std::string why;
    auto info = eng::AudioFileInfo::Read(Ogg(48000, 72000), ".OGG", why);
    ASSERT_TRUE(info) << why;
    EXPECT_EQ(info->channels, 2);
    // 72000 samples at 48000 Hz are 1.5 s.
    EXPECT_EQ(info->LengthTicks(), 1'500'000);

    Bytes cut = Ogg(48000, 72000);
    // Shorter than the 27 bytes of an Ogg page header.
    cut.resize(20);
    EXPECT_FALSE(eng::AudioFileInfo::ReadOgg(cut, why));
    EXPECT_FALSE(eng::AudioFileInfo::Read(Ogg(48000, 72000), ".mp3", why));
}

}  // namespace

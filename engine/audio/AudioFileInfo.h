#pragma once

#include "engine/core/Clock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

// What the engine needs to know about a sound file without playing it: its
// length, so that is-playing can follow the game clock with no audio device.
struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // samples per channel

    // Length on the game clock, rounded to whole ticks.
    Clock::Ticks LengthTicks() const;

    // RIFF/WAVE: the fmt chunk, the data chunk and, for compressed data, the
    // fact chunk. A data size beyond the end of the file counts what is there.
    static std::optional<AudioFileInfo> ReadWav(std::span<const std::uint8_t> bytes,
                                                std::string& why);
    // Ogg Vorbis: the identification header and the granule position of the
    // last page.
    static std::optional<AudioFileInfo> ReadOgg(std::span<const std::uint8_t> bytes,
                                                std::string& why);
    // By file extension (".wav" or ".ogg", any case).
    static std::optional<AudioFileInfo> Read(std::span<const std::uint8_t> bytes,
                                             std::string_view extension, std::string& why);
};

}  // namespace eng

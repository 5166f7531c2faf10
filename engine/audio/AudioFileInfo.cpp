/*
 * Works out a sound's sample rate, channel count and frame count from its file bytes, without
 * decoding any audio. The extension picks the parser: the WAV one walks the chunks forwards, while
 * the Ogg one reads the first page and then searches backwards from the end. The length in clock
 * ticks is derived from the frames and the rate. On failure a parser returns nothing and puts the
 * reason in `why`.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace eng {
namespace {

// Built byte by byte, so the result depends on neither the host's byte order nor the pointer's
// alignment.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint64_t Le64(const std::uint8_t* p) {
    return std::uint64_t(Le32(p)) | std::uint64_t(Le32(p + 4)) << 32;
}
// The caller must make sure that four bytes can be read at `p`.
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

Clock::Ticks AudioFileInfo::LengthTicks() const {
    if (sampleRate <= 0) return 0;
    // frames * 1e6 / rate without overflow for any plausible length.
    auto whole = frames / std::uint64_t(sampleRate);
    // The remainder is rounded to the nearest tick. One frame at 44100 Hz gives (1000000 + 22050)
    // / 44100 = 23 ticks, where plain division would give 22.
    auto rest = frames % std::uint64_t(sampleRate);
    return static_cast<Clock::Ticks>(whole) * Clock::kTicksPerSecond +
           static_cast<Clock::Ticks>((rest * Clock::kTicksPerSecond + sampleRate / 2) /
                                     std::uint64_t(sampleRate));
}

std::optional<AudioFileInfo> AudioFileInfo::ReadWav(std::span<const std::uint8_t> b,
                                                    std::string& why) {
    if (b.size() < 12 || !Tag(b.data(), "RIFF") || !Tag(b.data() + 8, "WAVE")) {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    bool haveFmt = false;
    std::uint16_t format = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    int channels = 0;
    std::optional<std::uint64_t> dataBytes, factFrames;
    size_t at = 12;
    // A whole 8-byte chunk header must fit, which also keeps `available` below from wrapping under
    // zero.
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + at;
        std::uint64_t size = Le32(chunk + 4);
        size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (Tag(chunk, "fmt ")) {
            // The declared size and the bytes really present are checked separately, since a
            // cut-off file can declare more than it holds.
            if (size < 16 || available < 16) {
                why = "fmt chunk too short";
                return std::nullopt;
            }
            format = Le16(chunk + 8);
            channels = Le16(chunk + 10);
            rate = Le32(chunk + 12);
            blockAlign = Le16(chunk + 20);
            if (format == kFormatExtensible && size >= 40 && available >= 40) {
                format = Le16(chunk + 8 + 24);  // first two bytes of the sub-format GUID
            }
            haveFmt = true;
        } else if (Tag(chunk, "fact") && size >= 4 && available >= 4) {
            factFrames = Le32(chunk + 8);
        } else if (Tag(chunk, "data")) {
            // A declared size running past the end is cut to what is there: 1000 declared with 600
            // left counts as 600.
            dataBytes = std::min(size, available);
        }
        // Other formats keep looking after the data chunk, because a fact chunk behind it can
        // still supply their frame count.
        if (haveFmt && dataBytes &&
            (factFrames || format == kFormatPcm || format == kFormatFloat)) {
            break;
        }
        // Chunks are padded to an even size.
        std::uint64_t next = std::uint64_t(body) + size + (size & 1);
        if (next > b.size()) break;
        at = static_cast<size_t>(next);
    }
    if (!haveFmt) {
        why = "no fmt chunk";
        return std::nullopt;
    }
    if (!dataBytes) {
        why = "no data chunk";
        return std::nullopt;
    }
    if (channels <= 0 || rate == 0 || rate > 1'000'000 || blockAlign == 0) {
        why = "bad fmt chunk (channels " + std::to_string(channels) + ", rate " +
              std::to_string(rate) + ", block " + std::to_string(blockAlign) + ")";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    bool plain = format == kFormatPcm || format == kFormatFloat;
    // PCM and float ignore the fact chunk and count whole blocks: 176400 bytes in blocks of 4 make
    // 44100 frames. Other formats prefer the fact count and fall back to blocks without one.
    info.frames = !plain && factFrames ? *factFrames : *dataBytes / blockAlign;
    return info;
}

std::optional<AudioFileInfo> AudioFileInfo::ReadOgg(std::span<const std::uint8_t> b,
                                                    std::string& why) {
    // First page: header of 27 bytes, segment table, then the identification
    // packet "\x01vorbis", version (4), channels (1), rate (4).
    if (b.size() < 28 || !Tag(b.data(), "OggS")) {
        why = "not an Ogg file";
        return std::nullopt;
    }
    size_t segments = b[26];
    // The segment table has one byte per segment, so with a single segment the packet starts at
    // byte 28.
    size_t packet = 27 + segments;
    // Sixteen bytes reach to the end of the rate field, the last one read below.
    if (packet + 16 > b.size() || b[packet] != 1 ||
        std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) {
        why = "no Vorbis identification header";
        return std::nullopt;
    }
    int channels = b[packet + 11];
    std::uint32_t rate = Le32(b.data() + packet + 12);
    if (channels <= 0 || rate == 0 || rate > 1'000'000) {
        why = "bad Vorbis identification header";
        return std::nullopt;
    }
    // The last page that carries a granule position gives the length.
    std::optional<std::uint64_t> granule;
    // Starts at the last place where a 27-byte page header still fits. The index is unsigned, so
    // the loop ends by the explicit check at zero, not by a condition in its head.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (Tag(b.data() + at, "OggS") && b[at + 4] == 0) {
            std::uint64_t g = Le64(b.data() + at + 6);
            // All bits set means that no packet ends on this page, so the search goes on to an
            // earlier one.
            if (g != ~std::uint64_t{0}) {
                granule = g;
                break;
            }
        }
        if (at == 0) break;
    }
    if (!granule) {
        why = "no page with a granule position";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    // For Vorbis the granule position counts samples per channel, so it serves directly as the
    // frame count.
    info.frames = *granule;
    return info;
}

std::optional<AudioFileInfo> AudioFileInfo::Read(std::span<const std::uint8_t> bytes,
                                                 std::string_view extension, std::string& why) {
    std::string ext(extension);
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values
    // other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The extension is expected with its dot; case does not matter, so ".WAV" works too.
    if (ext == ".wav") return ReadWav(bytes, why);
    if (ext == ".ogg") return ReadOgg(bytes, why);
    why = "unsupported sound format '" + ext + "'";
    return std::nullopt;
}

}  // namespace eng

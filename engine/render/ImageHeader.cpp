/*
 * Finds the format and pixel size of an encoded image from its header bytes alone. Read picks the
 * PNG or JPEG reader by the leading bytes, and that reader checks lengths before it touches the
 * data. Failure gives nullopt and a reason in `error`; on success `error` is not changed.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t U32(std::span<const std::uint8_t> b, size_t at) {
    // Big-endian. Each byte is widened first, since shifting a promoted int by 24 could reach the
    // sign bit. The caller must ensure that at + 4 bytes exist.
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::uint32_t U16(std::span<const std::uint8_t> b, size_t at) {
    return (std::uint32_t{b[at]} << 8) | b[at + 1];
}

int ToSide(std::uint32_t v) {
    // Sides too large for an int are capped at its maximum instead of turning negative.
    return static_cast<int>(std::min<std::uint32_t>(v, std::numeric_limits<int>::max()));
}

std::optional<ImageHeader> ReadPng(std::span<const std::uint8_t> b, std::string& error) {
    // The signature, then the IHDR chunk: length 13, type, width, height.
    if (b.size() < 24 || U32(b, 8) != 13 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) {
        error = "a PNG without its header chunk";
        return std::nullopt;
    }
    ImageHeader h{ImageHeader::Format::Png, ToSide(U32(b, 16)), ToSide(U32(b, 20))};
    if (h.width == 0 || h.height == 0) {
        error = "a PNG of no pixels";
        return std::nullopt;
    }
    return h;
}

bool IsStartOfFrame(std::uint8_t marker) {
    // C0-CF are frames except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> ReadJpeg(std::span<const std::uint8_t> b, std::string& error) {
    // Segments after the start-of-image marker until the frame header; the
    // scan data begins only after it.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) break;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end or scan before any frame
        const size_t length = U16(b, at + 2);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) break;
        if (IsStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > b.size()) break;
            ImageHeader h{ImageHeader::Format::Jpeg, ToSide(U16(b, at + 7)),
                          ToSide(U16(b, at + 5))};
            if (h.width == 0 || h.height == 0) {
                error = "a JPEG of no pixels (or of a size given later)";
                return std::nullopt;
            }
            return h;
        }
        // A segment at 2 with length 16 puts the next marker at 20. A length running past the data
        // ends the loop.
        at += 2 + length;
    }
    error = "a JPEG without a readable frame header";
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::span<const std::uint8_t> bytes,
                                             std::string& error) {
    if (bytes.size() >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes.begin()))
        return ReadPng(bytes, error);
    // The third byte must already be 0xFF because ReadJpeg expects a marker at offset 2.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ReadJpeg(bytes, error);
    error = bytes.empty() ? "no image data" : "not a PNG or JPEG";
    return std::nullopt;
}

}  // namespace eng

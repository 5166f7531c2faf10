#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

// What an encoded image says about itself, read from its first bytes without
// decoding anything. Only PNG and JPEG are accepted (by their magic bytes):
// other formats an image library can read (vector images, animations) can
// make tiny files that decode to huge pictures.
struct ImageHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // nullopt and `error` set when the bytes are neither a PNG nor a JPEG, or
    // their header is broken or claims an empty size.
    static std::optional<ImageHeader> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

// A small PNG for the image downloads.
class PngImage {
public:
    // A width x height RGBA image in one colour (0xRRGGBBAA).
    static std::string Solid(int width, int height, std::uint32_t rgba);
    // A width x height image of 0xRRGGBBAA pixels, top row first; "" when
    // the size is not 1..4096 or the pixels do not fill it.
    static std::string Encode(int width, int height, const std::vector<std::uint32_t>& rgba);
};

}  // namespace devserver

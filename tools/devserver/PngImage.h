#pragma once

#include <cstdint>
#include <string>

namespace devserver {

// A small PNG for the image downloads.
class PngImage {
public:
    // A width x height RGBA image in one colour (0xRRGGBBAA).
    static std::string Solid(int width, int height, std::uint32_t rgba);
};

}  // namespace devserver

/*
 * Makes PNG files in memory for tests and stores them as engine resources. PngBytes asks a
 * callback for each pixel and encodes the result; SolidPng is the one-color case.
 */
#pragma once

#include "engine/render/Texture.h"
#include "support/TestEngine.h"

#include <string>
#include <vector>

namespace testing_support {

// PNG bytes of a w x h image; `pixel(x, y)` gives each pixel (top-left origin).
template <class F>
std::string PngBytes(int w, int h, F pixel) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            eng::Color32 c = pixel(x, y);
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto png = eng::EncodePng(w, h, rgba);
    // The string is only a byte container and may hold zero bytes, so use its size, not its C
    // string.
    return std::string(png.begin(), png.end());
}

inline std::string SolidPng(int w, int h, eng::Color32 c) {
    return PngBytes(w, h, [c](int, int) { return c; });
}

// Writes resources/<path>.png.
inline void WritePngResource(const TestEngine& e, const std::string& path, const std::string& png) {
    // The path comes without extension; WriteAsset creates missing folders.
    e.WriteAsset("resources/" + path + ".png", png);
}

}  // namespace testing_support

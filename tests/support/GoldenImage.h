/*
 * Renders engine frames offscreen and checks them against stored PNG files. DrawingEngine steps
 * its test engine once per Frame call and reads the pixels back into an Image. ExpectGolden then
 * either compares that Image with the golden file or, when the environment variable asks for it,
 * writes the file from it.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    eng::Color32 At(int x, int y) const {
        // Rows are stored top to bottom in memory order with four bytes per pixel: at width 10,
        // pixel (3, 2) starts at byte 92. There is no range check, so x and y must lie inside the
        // image.
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// A test engine drawing into an offscreen target of its screen size.
class DrawingEngine {
public:
    explicit DrawingEngine(int width, int height, std::filesystem::path assets = {})
        : engine_(TestEngineDef{assets, {}, width, height}),
          target_(width, height),
          render_(*engine_, target_.renderer()) {}
    TestEngine& test() { return engine_; }
    eng::Engine& engine() { return *engine_; }
    eng::Engine* operator->() { return &*engine_; }
    eng::RenderSystem& renderer() { return render_; }
    // Each call advances game time by the default step of 1/60 second, so two calls in a row may
    // show different pictures.
    Image Frame() {
        engine_.Step();
        Image img;
        render_.ReadPixels(img.rgba, img.width, img.height);
        return img;
    }

private:
    // The declaration order matters: the render system is built from the engine and the target,
    // and is destroyed before them.
    TestEngine engine_;
    eng::OffscreenTarget target_;
    eng::RenderSystem render_;
};

// Compares with tests/fixtures/golden/<name>.png: every channel within
// `tolerance`. TG_UPDATE_GOLDEN=1 rewrites the file instead; a failing
// comparison leaves the actual image next to the build as <name>.actual.png.
inline void ExpectGolden(const std::string& name, const Image& actual, int tolerance = 2) {
    const std::filesystem::path file =
        std::filesystem::path(TG_TEST_FIXTURES_DIR) / "golden" / (name + ".png");
    if (const char* update = std::getenv("TG_UPDATE_GOLDEN");
        update && std::string(update) == "1") {
        ASSERT_TRUE(eng::WritePng(file.string(), actual.width, actual.height, actual.rgba));
        return;
    }
    std::string error;
    auto expected = eng::Texture::LoadFile(file.string(), &error);
    ASSERT_TRUE(expected) << file << ": " << error << " (TG_UPDATE_GOLDEN=1 writes it)";
    // The sizes must match before the loop, which uses one index for both pixel buffers.
    ASSERT_EQ(expected->width(), actual.width);
    ASSERT_EQ(expected->height(), actual.height);
    int worst = 0, differing = 0;
    auto px = expected->pixels();
    for (size_t i = 0; i < actual.rgba.size(); ++i) {
        int d = std::abs(static_cast<int>(px[i]) - static_cast<int>(actual.rgba[i]));
        worst = std::max(worst, d);
        // Counts channel values, not pixels, so one pixel can add up to four. With a tolerance of
        // 2, a difference of 2 passes and 3 counts.
        differing += d > tolerance;
    }
    if (differing > 0) {
        std::string out = std::string(TG_BINARY_DIR) + "/" + name + ".actual.png";
        eng::WritePng(out, actual.width, actual.height, actual.rgba);
        ADD_FAILURE() << name << ": " << differing << " channel values differ (worst by " << worst
                      << "); actual image written to " << out;
    }
}

}  // namespace testing_support

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/decor/CanvasPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using eng::Color32;
using game::CanvasPainter;

constexpr Color32 kClear{0, 0, 0, 0};

// A 40 x 20 layer: the left half is the body (white, its lower rows light
// grey), the right half is outside it (clear). Screen pixels map 1:1 onto
// canvas pixels, y flipped as a camera would.
struct Layer {
    std::shared_ptr<eng::Texture> art = std::make_shared<eng::Texture>(eng::TextureDef{40, 20});
    std::shared_ptr<eng::Texture> canvas = std::make_shared<eng::Texture>(eng::TextureDef{40, 20});
    CanvasPainter painter;

    Layer() {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const std::uint8_t v = y < 10 ? 255 : 200;
                art->SetPixel(x, y, {v, v, v, 255});
            }
        }
        painter.initPaint({1, 0, 0, 1}, 6, 5, 1);
        painter.addBitmap({canvas, art, [](eng::Vec2 s) { return eng::Vec2{s.x, 20 - s.y}; }});
    }
    // Canvas pixel (x, y) as a screen point at its centre.
    static eng::Vec2 At(float x, float y) { return {x + 0.5f, 20 - (y + 0.5f)}; }
    Color32 Px(int x, int y) const { return canvas->GetPixel(x, y); }
};

TEST(CanvasPainter, StartsAsTheArtInTheFactoryColour) {
    Layer l;
    EXPECT_EQ(l.Px(5, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(l.Px(5, 15), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(l.Px(30, 5), kClear);
}

TEST(CanvasPainter, PaintsRoundStrokesInTheColourKeepingTheShadeAndTheShape) {
    Layer l;
    l.painter.setColor({0, 0, 1, 1}, false);
    l.painter.touchDown(Layer::At(2, 10).x, Layer::At(2, 10).y);
    l.painter.touchDragg(Layer::At(36, 10).x, Layer::At(36, 10).y);
    l.painter.touchUp(Layer::At(36, 10).x, Layer::At(36, 10).y);
    EXPECT_EQ(l.Px(10, 10), (Color32{0, 0, 200, 255}));  // the grey half keeps its shade
    EXPECT_EQ(l.Px(10, 9), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(l.Px(30, 10), kClear);                    // outside the body: nothing
    EXPECT_EQ(l.Px(10, 2), (Color32{255, 0, 0, 255}));  // beyond the width: untouched
    // Round ends: the corner beside the start is left.
    EXPECT_EQ(l.Px(0, 7), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(l.Px(2, 8), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(l.canvas->dirty());
}

TEST(CanvasPainter, AFreshStartRestoresTheUnpaintedCanvas) {
    Layer l;
    l.painter.setColor({0, 1, 0, 1}, false);
    l.painter.touchDown(Layer::At(5, 5).x, Layer::At(5, 5).y);
    l.painter.touchUp(Layer::At(5, 5).x, Layer::At(5, 5).y);
    ASSERT_NE(l.Px(5, 5), (Color32{255, 0, 0, 255}));
    l.painter.initPaint({1, 0, 0, 1}, 6, 5, 1);
    const Layer fresh;
    EXPECT_TRUE(std::equal(l.canvas->pixels().begin(), l.canvas->pixels().end(),
                           fresh.canvas->pixels().begin()));
}

TEST(CanvasPainter, StampsTheOrnamentAlongThePathAndNotWhileResting) {
    Layer l;
    auto dot = std::make_shared<eng::Texture>(eng::TextureDef{8, 8, {0, 255, 0, 255}});
    l.painter.setObstraction(dot, 2);
    auto green = [&] {
        int n = 0;
        for (int x = 0; x < 20; ++x)
            n += l.Px(x, 4).g > 0 ? 1 : 0;
        return n;
    };
    l.painter.touchDown(Layer::At(1, 4).x, Layer::At(1, 4).y);
    EXPECT_EQ(green(), 2);
    for (int i = 0; i < 5; ++i)
        l.painter.touchDragg(Layer::At(1, 4).x, Layer::At(1, 4).y);
    EXPECT_EQ(green(), 2);
    // One stamp every ornament width: 2 px stamps, every 2 px, fill the row.
    l.painter.touchDragg(Layer::At(19, 4).x, Layer::At(19, 4).y);
    EXPECT_EQ(green(), 20);
    EXPECT_EQ(l.Px(10, 8), (Color32{255, 0, 0, 255}));  // only its own width
}

TEST(CanvasPainter, BadInputIsIgnoredWithoutHangingOrCrashing) {
    eng::LogCapture log;
    Layer l;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    l.painter.touchDown(nan, 3);
    l.painter.setStrokeWidth(-1);
    l.painter.setStrokeWidth(nan);
    EXPECT_EQ(l.painter.strokeWidth(), 6);
    l.painter.setObstraction(nullptr, 10);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 4);
    // Far-off points, with colour and with a stamp: only the canvas changes.
    l.painter.touchDown(-1e30f, -1e30f);
    l.painter.touchDragg(1e30f, 1e30f);
    auto dot = std::make_shared<eng::Texture>(eng::TextureDef{4, 4, {0, 255, 0, 255}});
    l.painter.setObstraction(dot, 1);
    l.painter.touchDown(-3e9f, 10);
    l.painter.touchDragg(3e9f, 10);
    l.painter.touchUp(3e9f, 10);
    EXPECT_EQ(l.Px(30, 10), kClear);
    // A canvas that does not fit its art is refused; the old one stays.
    auto small = std::make_shared<eng::Texture>(eng::TextureDef{4, 4});
    l.painter.addBitmap({small, l.art, [](eng::Vec2 s) { return s; }});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is not the size of its art"));
    EXPECT_TRUE(l.painter.attached());
}

TEST(CanvasPainter, WithoutACanvasTouchesDoNothing) {
    CanvasPainter painter;
    painter.touchDown(1, 1);
    painter.touchDragg(2, 2);
    painter.touchUp(3, 3);
    EXPECT_FALSE(painter.attached());
}

}  // namespace

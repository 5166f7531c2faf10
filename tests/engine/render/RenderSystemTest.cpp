#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using eng::Color32;
using testing_support::DrawingEngine;
using testing_support::ExpectGolden;
using testing_support::Image;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGrey{40, 40, 40, 255};

// 64 x 48 pixels, 10 pixels per world unit, origin at the centre.
struct Drawing : ::testing::Test {
    DrawingEngine d{64, 48};
    eng::Camera* camera = nullptr;
    void SetUp() override {
        auto* cam = d->CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 2.4f;
        camera->background = kGrey.ToColor();
    }
    eng::SpriteRenderer* Square(const std::string& name, eng::Vec3 at, float size, Color32 c) {
        auto* o = d->CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale({size, size, 1});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = d->graphics().LoadSprite("Builtin/Square");
        r->color = c.ToColor();
        return r;
    }
    // Screen pixel (x right, y down) of a world point.
    static std::pair<int, int> Px(float x, float y) {
        return {static_cast<int>(32 + x * 10), static_cast<int>(24 - y * 10)};
    }
};

TEST_F(Drawing, NineSliceKeepsItsBorderPixels) {
    // 12 x 12: a 4-pixel red frame around green, drawn at 10 pixels per unit.
    auto tex =
        std::make_shared<eng::Texture>(eng::TextureDef{12, 12, kGreen, eng::FilterMode::Point});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (x < 4 || y < 4 || x >= 8 || y >= 8) tex->SetPixel(x, y, kRed);
        }
    }
    eng::SpriteDef def;
    def.texture = tex;
    def.pixelsPerUnit = 10;
    def.border = {4, 4, 4, 4};
    auto* r = d->CreateObject("Panel")->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Create(def);
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = {4, 2};  // 40 x 20 pixels from (12, 14) to (52, 34)
    Image img = d.Frame();
    EXPECT_EQ(img.At(12, 14), kRed);
    EXPECT_EQ(img.At(15, 17), kRed);  // corner: 4 pixels, not stretched
    EXPECT_EQ(img.At(16, 18), kGreen);
    EXPECT_EQ(img.At(30, 17), kRed);  // top edge keeps 4 pixels
    EXPECT_EQ(img.At(30, 18), kGreen);
    EXPECT_EQ(img.At(48, 24), kRed);  // right edge
    EXPECT_EQ(img.At(47, 24), kGreen);
    EXPECT_EQ(img.At(11, 24), kGrey);
    EXPECT_EQ(img.At(52, 24), kGrey);
    ExpectGolden("nine_slice", img);
}

TEST_F(Drawing, MaskShowsContentOnlyInsideItsScaledRectangle) {
    auto* panel = d->CreateObject("Panel");
    auto* content = d->CreateObject("Content", &panel->transform());
    content->transform().SetLocalScale({6, 4, 1});
    auto* r = content->AddComponent<eng::SpriteRenderer>();
    r->sprite = d->graphics().LoadSprite("Builtin/Square");
    r->color = kGreen.ToColor();
    r->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    auto* maskObj = d->CreateObject("Mask", &panel->transform());
    maskObj->AddComponent<eng::SpriteMask>()->size = {2, 1};
    maskObj->transform().SetLocalScale({1, 0.6f, 1});  // as a panel's closed state
    auto* outside = Square("Outside", {0, 0, 1}, 3, kBlue);
    outside->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
    outside->mask = maskObj->GetComponent<eng::SpriteMask>();
    outside->sortingOrder = -1;

    Image img = d.Frame();
    // The window is 20 x 6 pixels around the centre.
    EXPECT_EQ(img.At(22, 21), kGreen);
    EXPECT_EQ(img.At(41, 26), kGreen);
    EXPECT_EQ(img.At(21, 24), kBlue);  // outside the window: the outside-mask square
    EXPECT_EQ(img.At(32, 20), kBlue);
    EXPECT_EQ(img.At(32, 27), kBlue);
    EXPECT_EQ(img.At(5, 5), kGrey);  // content is not drawn past the window
    ExpectGolden("mask", img);

    // Without a live mask, inside-mask content is not drawn at all.
    maskObj->SetActive(false);
    img = d.Frame();
    EXPECT_NE(img.At(32, 24), kGreen);
}

TEST_F(Drawing, SortingLayerThenOrderThenDepthThenCreation) {
    auto* top = Square("Top", {-0.5f, 0.5f, 5}, 1.2f, kRed);
    top->sortingLayer = 1;  // above everything of layer 0, however near
    auto* mid = Square("Mid", {0, 0, 0}, 1.2f, kGreen);
    mid->sortingOrder = 5;
    auto* near = Square("Near", {0.5f, 0, -1}, 1.2f, kBlue);
    near->sortingOrder = 5;  // same order as Mid, nearer: drawn over it
    auto* low = Square("Low", {0, -0.9f, -5}, 1.2f, {255, 255, 0, 255});
    low->sortingOrder = 4;  // nearest of all, but a lower order: under Mid

    // A second camera draws layer 5 over the first without clearing.
    auto* overlayCam = d->CreateObject("Overlay");
    overlayCam->transform().SetPosition({0, 0, -10});
    auto* c2 = overlayCam->AddComponent<eng::Camera>();
    c2->orthographicSize = 2.4f;
    c2->depth = 1;
    c2->clearColor = false;
    c2->cullingMask = 1u << 5;
    camera->cullingMask = ~(1u << 5);
    auto* badge = Square("Badge", {1.5f, 1.5f, 0}, 0.6f, {255, 255, 255, 255});
    badge->gameObject().SetLayer(5);
    badge->sortingLayer = -10;

    Image img = d.Frame();
    auto [tx, ty] = Px(-0.2f, 0.2f);  // Top over Mid
    EXPECT_EQ(img.At(tx, ty), kRed);
    auto [nx, ny] = Px(0.2f, 0.2f);  // Near over Mid
    EXPECT_EQ(img.At(nx, ny), kBlue);
    auto [lx, ly] = Px(-0.3f, -0.45f);  // Mid over Low
    EXPECT_EQ(img.At(lx, ly), kGreen);
    auto [yx, yy] = Px(-0.3f, -1.0f);
    EXPECT_EQ(img.At(yx, yy), (Color32{255, 255, 0, 255}));
    auto [bx, by] = Px(1.5f, 1.5f);
    EXPECT_EQ(img.At(bx, by), (Color32{255, 255, 255, 255}));
    ExpectGolden("sorting", img);
    EXPECT_EQ(d.renderer().stats().cameras, 2);

    // Hidden objects and disabled renderers and cameras draw nothing.
    top->SetEnabled(false);
    c2->SetEnabled(false);
    img = d.Frame();
    EXPECT_EQ(img.At(tx, ty), kGreen);
    EXPECT_EQ(img.At(bx, by), kGrey);
}

TEST_F(Drawing, TextAnchorsAroundTheOrigin) {
    auto text = [&](const char* s, eng::TextAnchor a, Color32 c) {
        auto* t = d->CreateObject(s)->AddComponent<eng::TextMesh>();
        t->text = s;
        t->fontSize = 40;
        t->characterSize = 0.25f;  // 10 pixels per line
        t->anchor = a;
        t->color = c.ToColor();
        return t;
    };
    text("UL", eng::TextAnchor::UpperLeft, kRed);
    text("LR", eng::TextAnchor::LowerRight, kGreen);
    text("MC", eng::TextAnchor::MiddleCenter, kBlue);
    Image img = d.Frame();
    // Ink colours by quadrant: red only right of and below the origin,
    // green only left of and above it.
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            Color32 c = img.At(x, y);
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                EXPECT_GE(x, 32);
                EXPECT_GE(y, 24);
            }
            if (c.g > 200 && c.r < 60 && c.b < 60) {
                EXPECT_LT(x, 32);
                EXPECT_LT(y, 24);
            }
        }
    }
    ExpectGolden("text_anchor", img, 8);
}

TEST_F(Drawing, TintAlphaAndTextureChangesShowNextFrame) {
    auto tex = std::make_shared<eng::Texture>(eng::TextureDef{2, 2, kRed, eng::FilterMode::Point});
    eng::SpriteDef def;
    def.texture = tex;
    def.pixelsPerUnit = 1;
    auto* r = d->CreateObject("S")->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Create(def);
    EXPECT_EQ(d.Frame().At(32, 24), kRed);
    tex->SetPixel(1, 0, kBlue);  // top-right texel
    Image img = d.Frame();
    EXPECT_EQ(img.At(40, 16), kBlue);
    EXPECT_EQ(img.At(24, 16), kRed);
    r->color = {1, 1, 1, 0.5f};
    img = d.Frame();
    Color32 c = img.At(24, 30);
    EXPECT_NEAR(c.r, (255 + 40) / 2, 2);
    EXPECT_NEAR(c.g, 40 / 2, 2);
}

// A turned quad that reaches past the target (the road's rotating rays on a
// portrait screen) is cut to the target before the software renderer sees it:
// its triangle rasteriser drew nothing of a large one there, and read outside
// the texture.
TEST(DrawingTurned, AQuadPastTheTargetIsDrawnWhole) {
    constexpr int kSize = 720;  // 10 pixels per unit
    DrawingEngine d(kSize, kSize);
    auto* cam = d->CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = kSize / 20.0f;
    camera->background = kGrey.ToColor();
    eng::SpriteDef def;
    def.texture = std::make_shared<eng::Texture>(eng::TextureDef{800, 800, kRed});
    def.pixelsPerUnit = 800.0f / 86;  // 86 units across: 860 pixels, past every edge
    auto* r = d->CreateObject("Rays")->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Create(def);
    for (float degrees : {20.0f, 45.0f}) {
        SCOPED_TRACE(degrees);
        r->transform().SetLocalEulerZ(degrees);
        Image img = d.Frame();
        const float cs = std::cos(degrees * eng::kDeg2Rad), sn = std::sin(degrees * eng::kDeg2Rad);
        int wrong = 0;
        for (int y = 0; y < kSize; y += 4) {
            for (int x = 0; x < kSize; x += 4) {
                float wx = (x + 0.5f - kSize / 2) / 10, wy = (kSize / 2 - y - 0.5f) / 10;
                float edge =
                    std::max(std::abs(cs * wx + sn * wy), std::abs(cs * wy - sn * wx)) - 43;
                if (edge < -0.5f && !(img.At(x, y) == kRed)) ++wrong;
                if (edge > 0.5f && !(img.At(x, y) == kGrey)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(DrawingNoCamera, ClearsToBlackAndSaysSoOnce) {
    DrawingEngine d(16, 16);
    auto* r = d->CreateObject("S")->AddComponent<eng::SpriteRenderer>();
    r->sprite = d->graphics().LoadSprite("Builtin/Square");
    eng::LogCapture log;
    EXPECT_EQ(d.Frame().At(8, 8), (Color32{0, 0, 0, 255}));
    d.Frame();
    EXPECT_EQ(log.Count("no enabled camera"), 1);
}

}  // namespace

namespace {

// A camera with a least width on a screen too narrow for it shows the same
// content smaller, bars above and below it, and says which screen points fall
// on the content; on a wide enough screen it is a plain camera.
TEST(DrawingLetterbox, ANarrowScreenShowsTheLeastWidthBetweenBars) {
    constexpr Color32 kBar{0, 0, 0, 255};
    struct Case {
        int width, height;
        int bar;  // pixels of each bar
    };
    // 4 units tall, at least 8 units wide: 40x80 shows 8x16 units, 5 px a unit.
    for (const Case& c : {Case{40, 80, 30}, Case{80, 40, 0}, Case{120, 40, 0}}) {
        SCOPED_TRACE(c.width);
        DrawingEngine d(c.width, c.height);
        auto* cam = d->CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 2;
        camera->minWidth = 8;
        camera->background = kGrey.ToColor();
        camera->letterbox = kBar.ToColor();
        auto* o = d->CreateObject("Tall");
        o->transform().SetLocalScale({1, 100, 1});  // reaches into the bars
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = d->graphics().LoadSprite("Builtin/Square");
        r->color = kRed.ToColor();
        Image img = d.Frame();
        const int mid = c.width / 2;
        EXPECT_EQ(img.At(mid, c.height / 2), kRed);
        if (c.bar > 0) {
            EXPECT_EQ(img.At(mid, c.bar - 1), kBar);
            EXPECT_EQ(img.At(mid, c.bar), kRed);
            EXPECT_EQ(img.At(mid, c.height - c.bar), kBar);
            EXPECT_EQ(img.At(mid, c.height - c.bar - 1), kRed);
        } else {
            EXPECT_EQ(img.At(mid, 0), kRed);
            EXPECT_EQ(img.At(mid, c.height - 1), kRed);
        }
        EXPECT_NEAR(camera->ViewRect().w, std::max(8.0f, 4.0f * c.width / c.height), 1e-4);
        EXPECT_NEAR(camera->ContentRect().h, 4, 1e-4);
        if (c.bar > 0) {
            EXPECT_FALSE(
                camera->ShowsScreenPoint({static_cast<float>(mid), c.height - c.bar / 2.0f}));
        }
        EXPECT_TRUE(camera->ShowsScreenPoint({static_cast<float>(mid), c.height / 2.0f}));
        // Screen and world agree through the fit.
        const eng::Vec3 w = camera->ScreenToWorldPoint({10, 20, 0});
        const eng::Vec3 back = camera->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, 10, 1e-3);
        EXPECT_NEAR(back.y, 20, 1e-3);
    }
}

}  // namespace

// The software renderer draws a scaled quad from a copy scaled once to its
// drawn size, and opaque art without blending: the pixels must be exactly
// those of scaling and blending every quad as it is drawn.
struct ScaledCopies : ::testing::Test {
    static constexpr int kW = 96, kH = 64;  // 10 pixels per unit
    std::shared_ptr<eng::Texture> art =
        std::make_shared<eng::Texture>(eng::TextureDef{37, 23, {}, eng::FilterMode::Bilinear});
    std::shared_ptr<eng::Texture> opaque =
        std::make_shared<eng::Texture>(eng::TextureDef{19, 11, {}, eng::FilterMode::Bilinear});

    ScaledCopies() {
        for (int y = 0; y < art->height(); ++y) {
            for (int x = 0; x < art->width(); ++x) {
                art->SetPixel(
                    x, y,
                    {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                     static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x * 13 + y)});
                if (x < opaque->width() && y < opaque->height()) {
                    opaque->SetPixel(x, y,
                                     {static_cast<std::uint8_t>(255 - x * 9),
                                      static_cast<std::uint8_t>(y * 20), 90, 255});
                }
            }
        }
    }

    // Draws the same scene with and without copies, `frames` times, calling
    // `step` between frames.
    template <class Build, class Step>
    void ExpectSamePixels(Build build, Step step, int frames = 4) {
        DrawingEngine with(kW, kH), without(kW, kH);
        without.renderer().SetScaledCopyBudget(0);
        for (DrawingEngine* d : {&with, &without}) {
            auto* cam = (*d)->CreateObject("Camera");
            cam->transform().SetPosition({0, 0, -10});
            auto* camera = cam->AddComponent<eng::Camera>();
            camera->orthographicSize = kH / 20.0f;
            camera->background = kGrey.ToColor();
            build(*d);
        }
        for (int i = 0; i < frames; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            Image a = with.Frame(), b = without.Frame();
            EXPECT_EQ(without.renderer().scaledCopies(), 0);
            if (i > 0) EXPECT_GT(with.renderer().scaledCopies(), 0);
            EXPECT_TRUE(a.rgba == b.rgba);
            step(with, i);
            step(without, i);
        }
    }

    eng::SpriteRenderer* Put(DrawingEngine& d, const std::shared_ptr<eng::Texture>& tex,
                             eng::Rect rect, eng::Vec2 at, eng::Vec2 scale, eng::Color color,
                             const std::string& name) {
        eng::SpriteDef def;
        def.texture = tex;
        def.rect = rect;
        def.pixelsPerUnit = 10;
        auto* o = d->CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->transform().SetLocalScale({scale.x, scale.y, 1});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = eng::Sprite::Create(def);
        r->color = color;
        return r;
    }
};

TEST_F(ScaledCopies, DrawTheSamePixelsAsScalingEveryFrame) {
    const eng::Rect whole{0, 0, 37, 23};
    ExpectSamePixels(
        [&](DrawingEngine& d) {
            // On the target, past its left edge, past two edges and tinted,
            // a sheet's part, and opaque art at full and at half alpha.
            Put(d, art, whole, {-1, 0.5f}, {1.7f, 2.3f}, {1, 1, 1, 1}, "Inside");
            Put(d, art, whole, {-4.5f, -1}, {1.3f, 1.1f}, {1, 1, 1, 1}, "Left");
            Put(d, art, whole, {4, 3}, {2.1f, 1.9f}, {0.8f, 0.3f, 0.6f, 0.7f}, "Corner");
            Put(d, art, {5, 3, 13, 9}, {2, -1.5f}, {2.5f, 3}, {1, 1, 1, 1}, "Part")->sortingOrder =
                1;
            Put(d, opaque, {0, 0, 19, 11}, {-2.5f, -2}, {2.2f, 1.6f}, {1, 1, 1, 1}, "Opaque");
            Put(d, opaque, {0, 0, 19, 11}, {1, 1}, {1.4f, 2.6f}, {0.9f, 1, 1, 0.5f}, "Faded")
                ->sortingOrder = 2;
        },
        [&](DrawingEngine& d, int frame) {
            // Moved: the copies stand; resized and repainted: they are made again.
            d->Find("Left")->transform().SetPosition({-4.3f + frame * 0.1f, -1.2f, 0});
            if (frame == 0) d->Find("Inside")->transform().SetLocalScale({1.9f, 2.1f, 1});
            if (frame == 1) art->SetPixel(3, 3, kBlue);
        });
}

TEST_F(ScaledCopies, AMaskWindowCuttingAQuadOnTheTargetDrawsItAsBefore) {
    const eng::Rect whole{0, 0, 37, 23};
    ExpectSamePixels(
        [&](DrawingEngine& d) {
            auto* inside = Put(d, art, whole, {0.3f, 0.2f}, {2.2f, 2.4f}, {1, 1, 1, 1}, "In");
            inside->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
            auto* edge = Put(d, art, whole, {-4.4f, 2.5f}, {1.9f, 1.7f}, {1, 1, 1, 1}, "Edge");
            edge->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
            auto* mask = d->CreateObject("Mask");
            mask->AddComponent<eng::SpriteMask>()->size = {2.3f, 1.7f};
            inside->mask = edge->mask = mask->GetComponent<eng::SpriteMask>();
        },
        [](DrawingEngine&, int) {});
}

TEST_F(ScaledCopies, ACopyGoesWhenItsQuadIsNotDrawnAndTheBudgetHolds) {
    DrawingEngine d(kW, kH);
    auto* cam = d->CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = kH / 20.0f;
    auto* r = Put(d, art, {0, 0, 37, 23}, {0, 0}, {1.5f, 1.5f}, {1, 1, 1, 1}, "S");
    d.Frame();  // drawn once at this size: no copy yet
    EXPECT_EQ(d.renderer().scaledCopies(), 0);
    d.Frame();
    EXPECT_EQ(d.renderer().scaledCopies(), 1);
    // A size that changes every frame gets none, and the old one goes.
    for (int i = 0; i < 4; ++i) {
        r->transform().SetLocalScale({1.5f + 0.1f * (i + 1), 1.5f, 1});
        d.Frame();
    }
    EXPECT_EQ(d.renderer().scaledCopies(), 0);
    d.Frame();
    EXPECT_EQ(d.renderer().scaledCopies(), 1);
    r->gameObject().SetActive(false);
    d.Frame();
    d.Frame();
    EXPECT_EQ(d.renderer().scaledCopies(), 0);
    EXPECT_EQ(d.renderer().scaledCopyBytes(), 0u);
    // Past the budget a quad is scaled as it is drawn, and still drawn.
    d.renderer().SetScaledCopyBudget(100);
    r->gameObject().SetActive(true);
    d.Frame();
    Image img = d.Frame();
    EXPECT_EQ(d.renderer().scaledCopies(), 0);
    EXPECT_NE(img.At(kW / 2, kH / 2), Color32{});
}

/*
 * Loads textures and sprites by path and checks their rectangles, their sharing and what happens
 * on failure. A path alone means the whole texture, while a "#name" ending picks a sprite
 * described in the JSON sidecar beside the image. The fixture writes one 64 by 32 sheet; tests
 * that need a sidecar or a broken file write it before the first load, because loaded sprites are
 * cached by path. A failed load gives a placeholder and not null, so callers can go on drawing.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

struct GraphicsLoad : ::testing::Test {
    TestEngine e;
    eng::Graphics& g() { return e->graphics(); }
    void SetUp() override {
        testing_support::WritePngResource(e, "Ui/Sheet",
                                          testing_support::SolidPng(64, 32, {0, 255, 0, 255}));
    }
};

TEST_F(GraphicsLoad, WholeTextureWithDefaults) {
    auto s = g().LoadSprite("Ui/Sheet");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->placeholder());
    EXPECT_EQ(s->rect(), (eng::Rect{0, 0, 64, 32}));
    // Without a sidecar 100 pixels make one unit, so 64 by 32 pixels become 0.64 by 0.32. The
    // pivot is the centre, which puts the local rectangle's start at minus half of each.
    EXPECT_EQ(s->size(), (eng::Vec2{0.64f, 0.32f}));
    EXPECT_EQ(s->localRect(), (eng::Rect{-0.32f, -0.16f, 0.64f, 0.32f}));
    // Cached by path: the same sprite and texture come back.
    EXPECT_EQ(g().LoadSprite("Ui/Sheet"), s);
    EXPECT_EQ(g().LoadTexture("Ui/Sheet"), s->texture());
}

TEST_F(GraphicsLoad, SidecarAndNamedSprites) {
    e.WriteAsset("resources/Ui/Sheet.sprite.json", R"({
        "pixelsPerUnit": 32, "pivot": [0, 0],
        "sprites": { "knob": { "rect": [32, 0, 32, 32], "pivot": [0.5, 1], "border": [4, 4, 4, 4] } } })");
    auto whole = g().LoadSprite("Ui/Sheet");
    // At 32 pixels per unit the sheet is 2 by 1 units, and a pivot of [0, 0] puts the origin in
    // its corner.
    EXPECT_EQ(whole->localRect(), (eng::Rect{0, 0, 2, 1}));
    auto knob = g().LoadSprite("Ui/Sheet#knob");
    EXPECT_EQ(knob->rect(), (eng::Rect{32, 0, 32, 32}));
    // The named sprite uses the sheet's 32 pixels per unit, so it is 1 by 1. Its own pivot [0.5,
    // 1] replaces the sheet's and moves the start to (-0.5, -1).
    EXPECT_EQ(knob->localRect(), (eng::Rect{-0.5f, -1, 1, 1}));
    EXPECT_EQ(knob->border(), (eng::SpriteBorder{4, 4, 4, 4}));
    EXPECT_EQ(knob->texture(), whole->texture());
}

TEST_F(GraphicsLoad, MissingOrBrokenGivesLoggedPlaceholder) {
    e.WriteAsset("resources/Ui/Broken.png", "not a png");
    // The rectangle is 999 pixels wide on a 64 pixel texture.
    e.WriteAsset("resources/Ui/Sheet.sprite.json", R"({"rect": [0, 0, 999, 1]})");
    eng::LogCapture log;
    EXPECT_TRUE(g().LoadSprite("Ui/Missing")->placeholder());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no texture 'Ui/Missing'"));
    // Here the file exists but cannot be decoded, which is logged with other words than a missing
    // one.
    EXPECT_TRUE(g().LoadSprite("Ui/Broken")->placeholder());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "texture 'Ui/Broken'"));
    // The texture and its sidecar are both there, but no sprite has this name. That gives the
    // placeholder, not the whole sheet.
    EXPECT_TRUE(g().LoadSprite("Ui/Sheet#nothing")->placeholder());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no sprite 'nothing'"));
    // A path that climbs out of the resources folder ends in the placeholder as well.
    EXPECT_TRUE(g().LoadSprite("../etc/passwd")->placeholder());
    // The bad rect in the sidecar is reported and the whole texture used.
    auto s = g().LoadSprite("Ui/Sheet");
    EXPECT_FALSE(s->placeholder());
    EXPECT_EQ(s->rect(), (eng::Rect{0, 0, 64, 32}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Sheet.sprite.json"));
    // The placeholder is visible: opaque magenta.
    EXPECT_EQ(g().LoadTexture("Ui/Missing")->GetPixel(3, 3), (eng::Color32{255, 0, 255, 255}));
}

TEST_F(GraphicsLoad, SceneDataNamesSpritesByPath) {
    e.WriteAsset("scenes/scenes.json", R"(["S"])");
    e.WriteAsset("scenes/S.json", R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer",
            "fields": {"sprite": "Ui/Sheet", "color": "#ff000080", "drawMode": "Sliced",
                       "size": [2, 1], "sortingOrder": 3, "flipX": true}}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Ui/Nope"}}]}]})");
    eng::LogCapture log;
    e->LoadScene(0);
    auto* a = e->Find("A")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(a && a->sprite);
    // Scene data goes through the same cache as direct loads, so both give the same sprite object.
    EXPECT_EQ(a->sprite, g().LoadSprite("Ui/Sheet"));
    EXPECT_EQ(a->drawMode, eng::SpriteDrawMode::Sliced);
    EXPECT_EQ(a->sortingOrder, 3);
    // The last two digits of "#ff000080" are the alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(a->color.a, 128 / 255.0f, 1e-3);
    auto* b = e->Find("B")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(b->sprite);
    EXPECT_TRUE(b->sprite->placeholder());
    // The error names the file, the object and the field.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "scenes/S.json: B: SpriteRenderer.sprite"));
    // A bad sprite path does not cost B its renderer: both objects are registered for drawing.
    EXPECT_EQ(g().renderers().size(), 2u);
}

}  // namespace

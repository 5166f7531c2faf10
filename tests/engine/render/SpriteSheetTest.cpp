/*
 * Parses sprite sidecar JSON against a 64 x 32 image and checks the resulting main parameters,
 * named sprites and error list. Problems in the values are collected in the errors rather than
 * ending the parse, so each test looks at the errors first and then at what was kept.
 */
#include "engine/render/SpriteSheet.h"

#include <gtest/gtest.h>

namespace {

using eng::ParseSpriteSheet;
using eng::SpriteParams;

TEST(SpriteSheet, EmptySidecarGivesDefaults) {
    auto sheet = ParseSpriteSheet(nlohmann::json::object(), 64, 32);
    EXPECT_TRUE(sheet.errors.empty());
    EXPECT_EQ(sheet.main, SpriteParams{});
    EXPECT_FLOAT_EQ(sheet.main.pixelsPerUnit, 100);
}

TEST(SpriteSheet, ReadsMainAndNamedSprites) {
    // The rect of "b" ends at 48 + 16 = 64 and 16 + 16 = 32, exactly on the image's far edges,
    // which still counts as inside.
    auto j = nlohmann::json::parse(R"({
        "pixelsPerUnit": 50, "pivot": [0, 1], "border": [1, 2, 3, 4], "rect": [0, 0, 32, 32],
        "sprites": { "a": { "rect": [32, 0, 16, 16], "pivot": [0.25, 0.75] },
                     "b": { "rect": [48, 16, 16, 16], "pixelsPerUnit": 16, "border": [4, 4, 4, 4] } } })");
    auto sheet = ParseSpriteSheet(j, 64, 32);
    // The message reads the first error only when the assertion fails, and then the list is not
    // empty.
    ASSERT_TRUE(sheet.errors.empty()) << sheet.errors.front();
    EXPECT_EQ(sheet.main.rect, (eng::Rect{0, 0, 32, 32}));
    EXPECT_EQ(sheet.main.pivot, (eng::Vec2{0, 1}));
    EXPECT_EQ(sheet.main.border, (eng::SpriteBorder{1, 2, 3, 4}));
    ASSERT_EQ(sheet.sprites.size(), 2u);
    // Named sprites take the sheet's density but not its pivot or border.
    EXPECT_FLOAT_EQ(sheet.sprites.at("a").pixelsPerUnit, 50);
    EXPECT_EQ(sheet.sprites.at("a").pivot, (eng::Vec2{0.25f, 0.75f}));
    EXPECT_TRUE(sheet.sprites.at("a").border.Empty());
    EXPECT_FLOAT_EQ(sheet.sprites.at("b").pixelsPerUnit, 16);
}

// Each malformed value is reported and keeps its default; the rest loads.
TEST(SpriteSheet, MalformedValuesKeepDefaults) {
    // The fragment is a piece of text the error must contain, usually the key at fault. For a
    // named sprite it is the path, such as sprites.x.
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Several cases sit just past a limit: a rect 65 wide on a 64-pixel image, or side borders of
    // 40 + 40 = 80 that do not fit in 64. Every string is well-formed JSON, so what fails is the
    // value and not nlohmann's parse.
    const Case cases[] = {
        {R"({"pixelsPerUnit": 0})", "pixelsPerUnit"},
        {R"({"pixelsPerUnit": -5})", "pixelsPerUnit"},
        {R"({"pixelsPerUnit": "100"})", "pixelsPerUnit"},
        {R"({"pivot": [0.5]})", "pivot"},
        {R"({"pivot": "center"})", "pivot"},
        {R"({"rect": [0, 0, 65, 10]})", "outside"},
        {R"({"rect": [-1, 0, 10, 10]})", "outside"},
        {R"({"rect": [0, 0, 0, 10]})", "outside"},
        {R"({"rect": [0, 0, 10]})", "rect"},
        {R"({"rect": [0, 0, "a", 10]})", "rect"},
        {R"({"border": [40, 0, 40, 0]})", "border"},
        {R"({"border": [-1, 0, 0, 0]})", "border"},
        {R"({"border": [1, 2, 3]})", "border"},
        {R"({"sprites": []})", "sprites"},
        {R"({"sprites": {"x": 5}})", "sprites.x"},
        {R"({"sprites": {"x": {"rect": [60, 0, 10, 10]}}})", "sprites.x"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto sheet = ParseSpriteSheet(nlohmann::json::parse(c.json), 64, 32);
        // Exactly one error means a bad value is not reported twice or followed by others. As an
        // ASSERT it also guards the errors[0] below, and a failure ends the whole test, leaving
        // later cases unrun.
        ASSERT_EQ(sheet.errors.size(), 1u);
        EXPECT_NE(sheet.errors[0].find(c.fragment), std::string::npos) << sheet.errors[0];
        // Holds for the named-sprite cases too: a fault in one of those leaves the main parameters
        // at their defaults.
        EXPECT_EQ(sheet.main, SpriteParams{});
    }
}

}  // namespace

/*
 * Measures text without drawing it: the advance of single characters, the rectangle each anchor
 * gives, and how wrapping changes line count and height. The measuring tests change public fields
 * and read the result straight back with no frame stepped, so a measurement must follow the
 * current fields rather than an earlier layout. The font test instead loads a scene written as
 * JSON, since the font name is resolved on that path.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextBlock.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

TEST(TextMesh, AdvanceFollowsSizeStyleAndFallbacks) {
    TestEngine e;
    auto* t = e->CreateObject("T")->AddComponent<eng::TextMesh>();
    t->fontSize = 20;
    int a20 = t->CharacterAdvance(U'W');
    EXPECT_GT(a20, 0);
    t->fontSize = 40;
    // a20 is held as a whole number, so its rounding error doubles along with it; the tolerance of
    // 2 leaves room for that.
    EXPECT_NEAR(t->CharacterAdvance(U'W'), 2 * a20, 2);
    EXPECT_GT(t->CharacterAdvance(U'\u0416'), 0);      // Cyrillic
    EXPECT_GT(t->CharacterAdvance(U'\uAC00'), 0);      // Hangul, from the CJK fallback
    EXPECT_EQ(t->CharacterAdvance(U'\U0010FFFD'), 0);  // no font has it
}

TEST(TextMesh, AnchorPlacesTheTextAroundTheOrigin) {
    TestEngine e;
    auto* t = e->CreateObject("T")->AddComponent<eng::TextMesh>();
    t->text = "Hello";
    t->fontSize = 20;
    t->characterSize = 0.5f;
    t->anchor = eng::TextAnchor::UpperLeft;
    eng::Rect r = t->localRect();
    EXPECT_NEAR(r.x, 0, 1e-6);
    // The y axis points up and r.y is the bottom edge, so the top edge lies on the origin and the
    // text hangs below it.
    EXPECT_NEAR(r.y + r.h, 0, 1e-6);
    // One line is about fontSize x characterSize x 0.1 units tall.
    EXPECT_NEAR(r.h, 20 * 0.5f * 0.1f, 0.5f);
    t->anchor = eng::TextAnchor::MiddleCenter;
    r = t->localRect();
    EXPECT_NEAR(r.x + r.w / 2, 0, 1e-5);
    EXPECT_NEAR(r.y + r.h / 2, 0, 1e-5);
    t->anchor = eng::TextAnchor::LowerRight;
    r = t->localRect();
    EXPECT_NEAR(r.x + r.w, 0, 1e-5);
    EXPECT_NEAR(r.y, 0, 1e-6);
}

TEST(TextMesh, MissingFontFallsBackToTheDefaultWithAnError) {
    TestEngine e;
    e.WriteAsset("scenes/scenes.json", R"(["S"])");
    e.WriteAsset("scenes/S.json", R"({"objects": [{"name": "L", "components": [
        {"type": "TextMesh", "fields": {"text": "Hi", "font": "Fonts/None", "anchor": "MiddleCenter"}}]}]})");
    eng::LogCapture log;
    e->LoadScene(0);
    auto* t = e->Find("L")->GetComponent<eng::TextMesh>();
    ASSERT_TRUE(t->font);
    // The anchor follows the unusable font in the JSON, so one bad field must not stop the rest
    // from being read.
    EXPECT_EQ(t->anchor, eng::TextAnchor::MiddleCenter);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no font 'Fonts/None'"));
    EXPECT_GT(t->localRect().w, 0);
}

TEST(TextBlock, PreferredHeightGrowsAsTheBoxNarrows) {
    TestEngine e;
    auto* b = e->CreateObject("B")->AddComponent<eng::TextBlock>();
    b->text = "The quick brown fox jumps over the lazy dog again and again";
    b->fontSize = 1;  // em 0.1 units
    b->size = {100, 1};
    EXPECT_EQ(b->lineCount(), 1);
    float one = b->preferredHeight();
    EXPECT_NEAR(one, 0.1f * 1.36f, 0.05f);  // one line of the default font
    // With an em of 0.1 a line holds about five ems, far too few for 59 characters in four lines.
    b->size = {0.5f, 1};
    EXPECT_GT(b->lineCount(), 4);
    EXPECT_NEAR(b->preferredHeight(), one * b->lineCount(), 1e-4);
    b->wordWrap = false;
    EXPECT_EQ(b->lineCount(), 1);
    // Empty text has no height at all, not the height of one blank line.
    b->text.clear();
    EXPECT_EQ(b->preferredHeight(), 0);
}

}  // namespace

/*
 * Checks the path from UTF-8 bytes to drawn text: decoding, choosing a font for a character,
 * measuring and breaking lines, placing runs, and drawing them into textures. The Text fixture
 * supplies a font chain from a running engine, and its tests pass that chain to the layout
 * functions. Expected widths are measured with the same chain or compared with each other, because
 * glyph sizes depend on the installed fonts. The last test drives TextRaster as a whole, with a
 * very long document and a very long line.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextRaster.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // In these cases a bad sequence yields one U+FFFD per byte, and decoding resumes at the next
    // byte. The two bytes E4 B8, cut short, give two replacements, while 80 followed by "z" gives
    // one and keeps the "z".
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xD0\x96", U"\u0416"},
        {"\xE4\xB8\xAD", U"\u4E2D"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xD0", U"\uFFFD"},                                // cut short
        {"\xE4\xB8", U"\uFFFD\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80z", U"\uFFFDz"},
        {"a\xFFz", U"a\uFFFDz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(eng::DecodeUtf8(c.in), c.out);
    }
    // Covers encoded lengths of two, three, four and one byte. The expected literal is split
    // before "a" because "a" is a hex digit and would otherwise be read as part of the \x80
    // escape.
    EXPECT_EQ(eng::EncodeUtf8(U"\u0416\u4E2D\U0001F600a"),
              "\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80"
              "a");
}

struct Text : ::testing::Test {
    TestEngine e;
    eng::FontChain chain;
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // chain that has at least one font.
        chain = eng::TextRaster::ChainFor(*e, nullptr);
        ASSERT_FALSE(chain.fonts.empty()) << "system fonts are missing";
    }
};

TEST_F(Text, FallbackChainCoversTheServiceLanguages) {
    // One or more characters each from Latin, Cyrillic, Greek, Arabic, Hebrew, Thai, Chinese,
    // Japanese, Korean and Devanagari.
    const char32_t samples[] = {U'A',      U'\u00E9', U'\u0416', U'\u03A9', U'\u0639', U'\u05D0',
                                U'\u0E01', U'\u4E2D', U'\u3042', U'\uAC00', U'\u0915'};
    for (char32_t c : samples) {
        SCOPED_TRACE(static_cast<int>(c));
        eng::Font* f = chain.For(c);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->HasGlyph(c));
        EXPECT_GT(f->Advance(c, 20, eng::FontStyle::Normal), 0);
    }
}

TEST_F(Text, BreaksAtSpacesAndCutsWordsWiderThanTheBox) {
    int wordWidth = eng::MeasureLine(U"Privacy", chain, 32, eng::FontStyle::Normal);
    int lineWidth = eng::MeasureLine(U"Privacy Policy", chain, 32, eng::FontStyle::Normal);
    ASSERT_GT(lineWidth, wordWidth);
    // One pixel more than the measured line keeps it whole, and one pixel less, below, forces the
    // break. The space at the break belongs to neither line.
    auto wide =
        eng::BreakLines(U"Privacy Policy", chain, 32, eng::FontStyle::Normal, lineWidth + 1.0f);
    EXPECT_EQ(wide, (std::vector<std::u32string>{U"Privacy Policy"}));
    auto narrow =
        eng::BreakLines(U"Privacy Policy", chain, 32, eng::FontStyle::Normal, lineWidth - 1.0f);
    EXPECT_EQ(narrow, (std::vector<std::u32string>{U"Privacy", U"Policy"}));
    // A width of 0 turns wrapping off, leaving just the newlines to break at. The empty line
    // between two newlines is kept.
    auto newline = eng::BreakLines(U"a\n\nb", chain, 32, eng::FontStyle::Normal, 0);
    EXPECT_EQ(newline, (std::vector<std::u32string>{U"a", U"", U"b"}));
    // There is no space to break at, so the word is cut inside, and no piece may be wider than the
    // box.
    auto cut =
        eng::BreakLines(U"Supercalifragilistic", chain, 32, eng::FontStyle::Normal, wordWidth);
    ASSERT_GE(cut.size(), 2u);
    for (const auto& l : cut) {
        EXPECT_LE(eng::MeasureLine(l, chain, 32, eng::FontStyle::Normal), wordWidth);
    }
    // Chinese text has no spaces, yet it may break between characters: four characters in a box as
    // wide as two make two lines.
    auto cjk =
        eng::BreakLines(U"\u4E2D\u6587\u4E2D\u6587", chain, 32, eng::FontStyle::Normal,
                        eng::MeasureLine(U"\u4E2D\u6587", chain, 32, eng::FontStyle::Normal));
    EXPECT_EQ(cjk.size(), 2u);
}

TEST_F(Text, RasterHasInkOnlyForVisibleText) {
    eng::TextLayoutDef def;
    def.pixelSize = 24;
    auto layout = eng::LayoutLines({U"Hi \u0416\u4E2D"}, chain, def);
    auto tex = eng::RasterizeText(layout, def, "t");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), layout.width);
    int ink = 0;
    for (int y = 0; y < tex->height(); ++y) {
        // Counts pixels more than half opaque, so faint antialiased edges do not pass for ink.
        for (int x = 0; x < tex->width(); ++x)
            ink += tex->GetPixel(x, y).a > 128;
    }
    EXPECT_GT(ink, 50);
    // With no lines there is nothing to draw, and the result is null rather than an empty texture.
    EXPECT_FALSE(eng::RasterizeText(eng::LayoutLines({}, chain, def), def, "empty"));
}

// A long document is drawn in bands of lines: a later band has the ink of its
// own lines, not an empty texture.
TEST_F(Text, ALaterBandOfLinesHasItsInk) {
    eng::TextLayoutDef def;
    def.pixelSize = 24;
    auto layout = eng::LayoutLines({U"first", U"second", U"third"}, chain, def);
    // The last two arguments are the first line and the number of lines, so this draws "third"
    // alone, one line step high.
    auto tex = eng::RasterizeText(layout, def, "band", 2, 1);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->height(), layout.lineSkip);
    int ink = 0;
    for (int y = 0; y < tex->height(); ++y) {
        for (int x = 0; x < tex->width(); ++x)
            ink += tex->GetPixel(x, y).a > 128;
    }
    EXPECT_GT(ink, 20);
}

// Devanagari is shaped as Devanagari: ka, virama, ssa join into one conjunct,
// narrower than the two letters side by side (shaped as Latin they do not).
TEST_F(Text, DevanagariFormsConjuncts) {
    auto width = [&](std::u32string_view s) {
        return eng::MeasureLine(s, chain, 32, eng::FontStyle::Normal);
    };
    // The margin of 4 pixels keeps small rounding or kerning differences from passing for a
    // conjunct.
    EXPECT_LT(width(U"\u0915\u094D\u0937"), width(U"\u0915") + width(U"\u0937") - 4);
}

TEST_F(Text, RightToLeftLinesPlaceRunsFromTheRight) {
    eng::TextLayoutDef def;
    def.pixelSize = 24;
    // Hebrew first, then Latin: the Latin run sits left of the Hebrew one.
    auto layout = eng::LayoutLines({U"\u05E9\u05DC\u05D5\u05DD abc"}, chain, def);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Runs are stored from left to right as drawn, not in reading order, so the Latin run comes
    // first although the text starts with Hebrew.
    const auto& runs = layout.lines[0].runs;
    ASSERT_GE(runs.size(), 2u);
    EXPECT_FALSE(runs.front().rtl);
    EXPECT_TRUE(runs.back().rtl);
    EXPECT_LT(runs.front().x, runs.back().x);
}

}  // namespace

namespace {

TEST(TextRasterLimits, LongDocumentsAreBandedAndLongLinesShrunk) {
    TestEngine e;
    eng::TextRaster raster;
    std::string doc;
    // The newline after the last entry opens an empty line, which is why 300 entries count as 301
    // lines below.
    for (int i = 0; i < 300; ++i)
        doc += "Line " + std::to_string(i) + "\n";
    eng::TextRasterDef def;
    def.text = doc;
    raster.Update(*e, def, 40);
    ASSERT_GT(raster.bands().size(), 2u);
    // Sums the band heights so far. A band must start exactly where the previous ones end, so a
    // gap or an overlap fails at that band, and the sum must reach the full height.
    float covered = 0;
    for (const auto& band : raster.bands()) {
        EXPECT_LE(band.texture->height(), eng::TextRaster::kMaxTexturePixels);
        EXPECT_NEAR(band.top, covered, 1e-3);
        covered += band.height;
    }
    EXPECT_NEAR(covered, raster.height(), 1e-3);
    EXPECT_EQ(raster.lineCount(), 301);

    // A single line cannot be split into bands, so its texture has to shrink to fit the limit
    // while the reported width stays that of the text. With 5000 letters, more than 2500 ems means
    // over half an em per W.
    std::string line(5000, 'W');
    def.text = line;
    raster.Update(*e, def, 64);
    ASSERT_EQ(raster.bands().size(), 1u);
    EXPECT_LE(raster.bands()[0].texture->width(), eng::TextRaster::kMaxTexturePixels);
    // Still as wide in ems as the line measures.
    EXPECT_GT(raster.width(), 2500);
}

}  // namespace

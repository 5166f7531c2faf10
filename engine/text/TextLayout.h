#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

template <>
struct EnumNames<TextAlignment> {
    static constexpr bool defined = true;
    static auto Get() {
        return std::array<std::pair<const char*, TextAlignment>, 3>{
            {{"Left", TextAlignment::Left},
             {"Center", TextAlignment::Center},
             {"Right", TextAlignment::Right}}};
    }
};

// Pure: code points of UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Right-to-left scripts (Hebrew, Arabic).
bool IsRightToLeft(char32_t c);

// The fonts a text is drawn with: its own font, then the fallbacks; each
// character takes the first font that has it.
struct FontChain {
    std::vector<Font*> fonts;
    Font* For(char32_t c) const;
    Font* primary() const { return fonts.empty() ? nullptr : fonts.front(); }
};

// A piece of one line drawn with one font in one direction.
struct TextRun {
    Font* font = nullptr;
    std::string utf8;
    bool rtl = false;
    int x = 0;  // pixels from the line's left edge
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextLayoutDef {
    int pixelSize = 16;
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    // Lines are aligned within this width; 0: within the widest line.
    int boxWidth = 0;
};

// Lines placed in pixels at one size. `lineSkip` is the distance between
// baselines, `ascent` the baseline's depth below the top of a line.
struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
    int ascent = 0;
};

// Splits `text` into lines no wider than `wrapWidth` pixels at `pixelSize`,
// breaking at spaces (and between CJK characters; a word wider than the
// line is broken where it overflows). Explicit newlines always break.
// `wrapWidth` <= 0: newlines only.
std::vector<std::u32string> BreakLines(std::u32string_view text, const FontChain& chain,
                                       int pixelSize, FontStyle style, float wrapWidth);
// Width in pixels of one line of text.
int MeasureLine(std::u32string_view line, const FontChain& chain, int pixelSize, FontStyle style);
TextLayout LayoutLines(const std::vector<std::u32string>& lines, const FontChain& chain,
                       const TextLayoutDef& def);
// Draws lines [firstLine, firstLine + lineCount) of a layout in white into a
// new texture (colour comes from the tint), the layout's width wide but no
// wider than `maxWidth`; null when there is nothing to draw. lineCount < 0:
// to the last line.
std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, const TextLayoutDef& def,
                                       const std::string& name, int firstLine = 0,
                                       int lineCount = -1, int maxWidth = 1 << 14);

}  // namespace eng

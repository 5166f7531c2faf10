/*
 * Breaks Unicode text into lines, places the lines as runs, and draws them into a texture with
 * SDL_ttf. SplitRuns is the shared core: it cuts a line into stretches of one font and one
 * direction, and both measuring and layout use it, so widths agree at the same pixel size and
 * style. BreakLines yields the lines, LayoutLines turns them into positioned runs, and
 * RasterizeText paints a range of those lines. Each run goes through Prepare before it is measured
 * or drawn, because direction and script are state of the shared font handle.
 */
#include "engine/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {

// Never fails: a malformed sequence gives one U+FFFD and the scan moves on by a single byte, so
// valid text after it is kept. The bytes E2 82 41 become U+FFFD, U+FFFD, 'A'.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte, and each continuation byte adds six
        // more. E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by sequence length: C1 81 decodes to 0x41, below the 0x80 that two bytes
        // must reach, and is refused.
        if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// Reverses DecodeUtf8: U+20AC becomes E2 82 AC. Values are not checked here, so surrogates or
// values past U+10FFFF must not be passed in; DecodeUtf8 yields neither.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Letters of scripts written without spaces: a line may break around them.
bool IsCjk(char32_t c) {
    // Hangul syllables (AC00 to D7AF) are outside these ranges, so Korean words wrap at their
    // spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Letters that set a run's direction; digits, spaces and punctuation do not.
bool IsStrong(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return !IsSpace(c) && !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F);
}

// Returns the four-letter script tag that Prepare hands to SDL_ttf. The results are string
// literals, so runs can keep the bare pointer.
const char* ScriptOf(char32_t c) {
    if (c >= 0x0590 && c <= 0x05FF) return "Hebr";
    if (IsRightToLeft(c)) return c >= 0xFB1D && c <= 0xFB4F ? "Hebr" : "Arab";
    if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF) ||
        (c >= 0x3130 && c <= 0x318F)) {
        return "Hang";
    }
    // Devanagari's vowel signs and conjuncts are only right when it is
    // shaped as itself.
    if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return "Deva";
    // Kana, like the Hangul letters at 3130 above, lie inside IsCjk's first range, so these tests
    // must come before it.
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
    if (IsCjk(c)) return "Hani";
    return "Latn";
}

// A stretch of text in reading order that one font can draw in one direction.
struct LogicalRun {
    Font* font = nullptr;
    std::u32string text;
    int dir = 0;  // 0 neutral so far, 1 left-to-right, -1 right-to-left
    const char* script = "Latn";
};

// A character joins the current run when that run's font has it and its direction does not clash;
// otherwise it starts a new run. Neutral characters fit either direction, so "abc 123 " followed
// by Hebrew letters gives two runs, with the digits and spaces in the first.
std::vector<LogicalRun> SplitRuns(std::u32string_view line, const FontChain& chain) {
    std::vector<LogicalRun> runs;
    for (char32_t c : line) {
        bool strong = IsStrong(c);
        int dir = strong ? (IsRightToLeft(c) ? -1 : 1) : 0;
        if (!runs.empty()) {
            LogicalRun& cur = runs.back();
            // The current run's font is asked before the chain, so a run in a fallback font also
            // keeps the spaces and digits that font has instead of splitting at each one.
            bool fontOk = cur.font && cur.font->HasGlyph(c);
            bool dirOk = dir == 0 || cur.dir == 0 || cur.dir == dir;
            if (fontOk && dirOk) {
                cur.text.push_back(c);
                // A run that began with neutral characters takes its direction and script from its
                // first strong letter: "12" followed by a Hebrew letter becomes one right-to-left
                // run.
                if (cur.dir == 0 && dir != 0) {
                    cur.dir = dir;
                    cur.script = ScriptOf(c);
                }
                continue;
            }
        }
        LogicalRun run;
        // May be the primary font without the glyph, or null if the chain has no font. The
        // HasGlyph test above then fails for the next such character too, so it gets a run of its
        // own.
        run.font = chain.For(c);
        run.text.push_back(c);
        run.dir = dir;
        if (strong) run.script = ScriptOf(c);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Shapes a run in its script and direction before measuring or drawing it.
TTF_Font* Prepare(Font* font, int px, FontStyle style, const LogicalRun& run) {
    TTF_Font* f = font ? font->At(px, style) : nullptr;
    if (!f) return nullptr;
    // Both settings stay on the handle until changed, so they are set each time, also for plain
    // left-to-right text; otherwise a run would be shaped with those of the one before it.
    TTF_SetFontDirection(f, run.dir < 0 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, run.script);
    return f;
}

int RunWidth(const LogicalRun& run, const std::string& utf8, int px, FontStyle style) {
    TTF_Font* f = Prepare(run.font, px, style, run);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

// Order is priority. If no font has the character, the primary is returned so that something can
// still be drawn; it may be null.
Font* FontChain::For(char32_t c) const {
    for (Font* f : fonts) {
        if (f && f->HasGlyph(c)) return f;
    }
    return primary();
}

int MeasureLine(std::u32string_view line, const FontChain& chain, int pixelSize, FontStyle style) {
    int width = 0;
    for (const LogicalRun& run : SplitRuns(line, chain)) {
        width += RunWidth(run, EncodeUtf8(run.text), pixelSize, style);
    }
    return width;
}

// Each newline ends a paragraph, and an empty paragraph still gives a line: "" yields one line and
// "a\n" two. A wrapWidth of 0 or less turns wrapping off. Otherwise tokens are added greedily as
// long as the line fits.
std::vector<std::u32string> BreakLines(std::u32string_view text, const FontChain& chain,
                                       int pixelSize, FontStyle style, float wrapWidth) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find(U'\n', start);
        std::u32string_view para = text.substr(
            start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        if (wrapWidth <= 0) {
            lines.emplace_back(para);
        } else {
            // Tokens: a word with its trailing spaces, or one CJK character.
            std::vector<std::u32string_view> tokens;
            size_t i = 0;
            while (i < para.size()) {
                size_t j = i;
                if (IsCjk(para[j])) {
                    ++j;
                } else {
                    while (j < para.size() && !IsSpace(para[j]) && !IsCjk(para[j]))
                        ++j;
                }
                while (j < para.size() && IsSpace(para[j]))
                    ++j;
                if (j == i) ++j;
                tokens.push_back(para.substr(i, j - i));
                i = j;
            }
            std::u32string line;
            // Widths are taken without trailing spaces, so a word is not pushed to the next line
            // just because the space after it would overflow.
            auto trimmed = [](std::u32string s) {
                while (!s.empty() && IsSpace(s.back()))
                    s.pop_back();
                return s;
            };
            for (std::u32string_view tok : tokens) {
                std::u32string candidate = line + std::u32string(tok);
                if (line.empty() ||
                    MeasureLine(trimmed(candidate), chain, pixelSize, style) <= wrapWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(trimmed(line));
                    line = std::u32string(tok);
                }
                // A word wider than the box is cut where it overflows.
                while (line.size() > 1 &&
                       MeasureLine(trimmed(line), chain, pixelSize, style) > wrapWidth) {
                    // Starting at 1 takes at least one character off per pass, so the loop ends
                    // even when the box is narrower than a character. At 10 pixels a letter and a
                    // width of 35, "abcdef" is cut into "abc" and "def".
                    size_t fit = 1;
                    while (fit < line.size() &&
                           MeasureLine(std::u32string_view(line).substr(0, fit + 1), chain,
                                       pixelSize, style) <= wrapWidth) {
                        ++fit;
                    }
                    // All visible characters are already in the fitting part, as with "W " in a
                    // box narrower than W. Cutting here would leave a line of nothing but spaces.
                    if (fit >= trimmed(line).size()) break;
                    lines.push_back(line.substr(0, fit));
                    line.erase(0, fit);
                }
            }
            lines.push_back(trimmed(line));
        }
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Returns an empty layout when the primary font is absent or cannot be opened. Its ascent and line
// skip serve every line, so characters from fallback fonts do not change the spacing.
TextLayout LayoutLines(const std::vector<std::u32string>& lines, const FontChain& chain,
                       const TextLayoutDef& def) {
    TextLayout layout;
    Font* primary = chain.primary();
    TTF_Font* pf = primary ? primary->At(def.pixelSize, def.style) : nullptr;
    if (!pf) return layout;
    layout.ascent = TTF_FontAscent(pf);
    // A font skip of 20 with lineSpacing 1.5 gives 30. The floor of 1 keeps tiny or negative
    // spacings from producing a zero or negative height.
    layout.lineSkip =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(pf) * def.lineSpacing)));
    for (const std::u32string& text : lines) {
        TextLine line;
        std::vector<LogicalRun> runs = SplitRuns(text, chain);
        // The first run with a direction decides for the line; a line of only digits or
        // punctuation stays left-to-right.
        int base = 1;
        for (const LogicalRun& r : runs) {
            if (r.dir != 0) {
                base = r.dir;
                break;
            }
        }
        // Right-to-left lines show their runs from right to left.
        if (base < 0) std::reverse(runs.begin(), runs.end());
        int x = 0;
        for (const LogicalRun& r : runs) {
            TextRun out;
            out.font = r.font;
            out.utf8 = EncodeUtf8(r.text);
            out.rtl = r.dir < 0 || (r.dir == 0 && base < 0);
            out.width = RunWidth(r, out.utf8, def.pixelSize, def.style);
            out.x = x;
            x += out.width;
            line.runs.push_back(std::move(out));
        }
        line.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(line));
    }
    // The box is at least as wide as the widest line, so no offset below is negative. In a box of
    // 100, a line of 60 moves by 20 when centered and by 40 when right-aligned.
    const int box = std::max(layout.width, def.boxWidth);
    for (TextLine& line : layout.lines) {
        int offset = def.alignment == TextAlignment::Left     ? 0
                     : def.alignment == TextAlignment::Center ? (box - line.width) / 2
                                                              : box - line.width;
        for (TextRun& r : line.runs)
            r.x += offset;
    }
    layout.width = box;
    layout.height = static_cast<int>(layout.lines.size()) * layout.lineSkip;
    return layout;
}

// Draws lineCount lines from firstLine on; a negative count means through the last line. Null
// means there was nothing to draw. Text beyond maxWidth is cut off at the right, not scaled.
std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, const TextLayoutDef& def,
                                       const std::string& name, int firstLine, int lineCount,
                                       int maxWidth) {
    const int total = static_cast<int>(layout.lines.size());
    firstLine = std::clamp(firstLine, 0, total);
    const int end = lineCount < 0 ? total : std::min(total, firstLine + lineCount);
    if (layout.width <= 0 || layout.lineSkip <= 0 || end <= firstLine) return nullptr;
    const int height = (end - firstLine) * layout.lineSkip;
    const int width = std::min(layout.width, std::max(1, maxWidth));
    TextureDef td;
    td.width = width;
    td.height = height;
    // White with zero alpha: the loops below write coverage into alpha alone, so color can be
    // applied when the texture is drawn.
    td.fill = {255, 255, 255, 0};
    td.name = name;
    auto texture = std::make_shared<Texture>(td);
    auto px = texture->MutablePixels();
    const SDL_Color white{255, 255, 255, 255};
    for (int li = firstLine; li < end; ++li) {
        for (const TextRun& run : layout.lines[li].runs) {
            if (run.utf8.empty() || !run.font) continue;
            LogicalRun lr;
            lr.font = run.font;
            lr.dir = run.rtl ? -1 : 1;
            // TextRun carries no script, so it is found again from the first strong letter, the
            // same rule as in SplitRuns. A different script could shape the text to another width
            // than the one laid out.
            std::u32string cps = DecodeUtf8(run.utf8);
            for (char32_t c : cps) {
                if (IsStrong(c)) {
                    lr.script = ScriptOf(c);
                    break;
                }
            }
            TTF_Font* f = Prepare(run.font, def.pixelSize, def.style, lr);
            if (!f) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), white);
            if (!s) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!argb) continue;
            // Lines up baselines across fonts. On the second line drawn, with a line skip of 30, a
            // layout ascent of 20 and a fallback ascent of 24, the surface starts at 30 + 20 - 24
            // = 26.
            const int top = (li - firstLine) * layout.lineSkip + layout.ascent - TTF_FontAscent(f);
            for (int y = 0; y < argb->h; ++y) {
                int ty = top + y;
                // A fallback font taller than the primary can reach past the texture's first or
                // last row; those rows are dropped.
                if (ty < 0 || ty >= height) continue;
                // Rows are found by pitch, in bytes, because a surface may pad them beyond w * 4.
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    int tx = run.x + x;
                    if (tx < 0 || tx >= width) continue;
                    auto a = static_cast<std::uint8_t>(row[x] >> 24);
                    std::uint8_t& dst = px[(static_cast<size_t>(ty) * width + tx) * 4 + 3];
                    // Surfaces of neighboring runs can overlap, so the larger coverage is kept; a
                    // plain store would let one run's empty pixels erase another's glyphs.
                    dst = std::max(dst, a);
                }
            }
            SDL_FreeSurface(argb);
        }
    }
    texture->MarkDirty();
    return texture;
}

}  // namespace eng

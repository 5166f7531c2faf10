/*
 * Opens one font file at several pixel sizes through SDL_ttf and answers questions about its
 * glyphs and spacing. Font::At is the one place that opens, evicts and styles the handles in
 * sizes_, and the other queries go through it. Whether a glyph exists is asked at a fixed probe
 * size and remembered per character.
 */
#include "engine/text/Font.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ResourceField.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace eng {

namespace {
constexpr size_t kMaxOpenSizes = 8;
constexpr int kProbeSize = 16;
}  // namespace

bool InitFontLibrary() {
    // The static runs the start-up once and keeps its result, so a failure is logged once and not
    // retried.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Font: cannot start the font library: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

std::shared_ptr<Font> Font::Open(const std::string& file, std::string name, std::string* error) {
    if (!InitFontLibrary()) {
        if (error) *error = "no font library";
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used. Opening the probe size right away
    // proves that the file is a usable font.
    std::shared_ptr<Font> font(new Font(file, std::move(name)));
    if (!font->At(kProbeSize, FontStyle::Normal)) {
        if (error) *error = "cannot open font " + file + ": " + TTF_GetError();
        return nullptr;
    }
    return font;
}

Font::~Font() {
    for (auto& [size, f] : sizes_)
        TTF_CloseFont(f);
}

// The handle stays owned by this Font and may be closed by a later call that needs room for a new
// size, so fetch it again instead of keeping it. The style is state of the handle shared by all
// users of that size, hence it is set on each call.
_TTF_Font* Font::At(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    TTF_Font* f = nullptr;
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) {
        f = it->second;
    } else {
        if (sizes_.size() >= kMaxOpenSizes) {
            // Keep the probe size; drop the largest other one.
            auto victim = std::prev(sizes_.end());
            // The map is ordered by size, so its last entry is the largest. With 9 to 16 open, the
            // last is the probe's 16, and 15 is closed instead.
            if (victim->first == kProbeSize && victim != sizes_.begin()) --victim;
            TTF_CloseFont(victim->second);
            sizes_.erase(victim);
        }
        f = TTF_OpenFont(file_.c_str(), pixelSize);
        if (!f) return nullptr;
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        sizes_.emplace(pixelSize, f);
    }
    int want = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldItalic) want |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldItalic) want |= TTF_STYLE_ITALIC;
    // Changing the style can discard glyphs SDL_ttf has cached, so an equal style is left alone.
    if (TTF_GetFontStyle(f) != want) TTF_SetFontStyle(f, want);
    return f;
}

bool Font::HasGlyph(char32_t c) {
    if (auto it = hasGlyph_.find(c); it != hasGlyph_.end()) return it->second;
    TTF_Font* f = At(kProbeSize, FontStyle::Normal);
    bool has = f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
    hasGlyph_.emplace(c, has);
    return has;
}

int Font::Advance(char32_t c, int pixelSize, FontStyle style) {
    if (!HasGlyph(c)) return 0;
    TTF_Font* f = At(pixelSize, style);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!f ||
        TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) {
        return 0;
    }
    return advance;
}

int Font::LineSkip(int pixelSize) {
    TTF_Font* f = At(pixelSize, FontStyle::Normal);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

bool FieldTraits<std::shared_ptr<Font>>::Load(const nlohmann::json& j, std::shared_ptr<Font>& out,
                                              LoadContext& ctx, std::string& why) {
    return LoadResourceField(j, out, ctx, why, "a font", &Graphics::LoadFont);
}

}  // namespace eng

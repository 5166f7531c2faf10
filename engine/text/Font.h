#pragma once

#include "engine/scene/FieldLoad.h"

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;

namespace eng {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

template <>
struct EnumNames<FontStyle> {
    static constexpr bool defined = true;
    static auto Get() {
        return std::array<std::pair<const char*, FontStyle>, 4>{
            {{"Normal", FontStyle::Normal},
             {"Bold", FontStyle::Bold},
             {"Italic", FontStyle::Italic},
             {"BoldItalic", FontStyle::BoldItalic}}};
    }
};

// A TrueType/OpenType font file, opened at the pixel sizes asked for. Text
// falls back to the fonts of Graphics::fallbackFonts() for characters this
// one lacks.
class Font {
public:
    // Null and `error` set when the file is not a font.
    static std::shared_ptr<Font> Open(const std::string& file, std::string name,
                                      std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    bool HasGlyph(char32_t c);
    // Horizontal advance of one character in pixels at `pixelSize`; 0 when
    // the font lacks it.
    int Advance(char32_t c, int pixelSize, FontStyle style);
    // Distance between baselines of two lines, in pixels.
    int LineSkip(int pixelSize);
    // The font opened at `pixelSize` with `style` set (sizes 1..1000).
    _TTF_Font* At(int pixelSize, FontStyle style);

private:
    Font(std::string file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}
    std::string file_;
    std::string name_;
    std::map<int, _TTF_Font*> sizes_;  // a few sizes stay open
    std::map<char32_t, bool> hasGlyph_;
};

// Scene data names a font by resource path ("Fonts/Rounded"); null or a
// missing font means the default font (the first fallback).
template <>
struct FieldTraits<std::shared_ptr<Font>> {
    static bool Load(const nlohmann::json& j, std::shared_ptr<Font>& out, LoadContext& ctx,
                     std::string& why);
};

// Makes sure the font library is up; false (logged once) if it cannot start.
bool InitFontLibrary();

}  // namespace eng

#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

#include <memory>
#include <string>

namespace eng {

// Which point of the text sits at the object's origin.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static auto Get() {
        return std::array<std::pair<const char*, TextAnchor>, 9>{
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}}};
    }
};

// A line (or lines, split at '\n') of UTF-8 text. One font pixel is
// characterSize * 0.1 world units, so the text is fontSize * characterSize
// * 0.1 units tall per line before the object's scale.
class TextMesh : public Renderer {
public:
    static constexpr int kDefaultFontSize = 16;

    std::string text;
    std::shared_ptr<Font> font;  // null: the default font
    int fontSize = 0;            // pixels; 0: kDefaultFontSize
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::White();
    FontStyle fontStyle = FontStyle::Normal;

    static void Fields(FieldSet<TextMesh>& f);

    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // Advance of one character in pixels at the font size and style, from
    // the font that draws it (the text's font, then the fallbacks); 0 when
    // no font has it.
    int CharacterAdvance(char32_t c);
    // World units of one font pixel before the object's scale.
    float unitsPerPixel() const { return characterSize * 0.1f; }
    // The text's rectangle in local space.
    Rect localRect();

    Bounds bounds() const override;
    void Emit(QuadSink& sink) override;

private:
    TextRasterDef Def() const;
    mutable TextRaster raster_;
};

}  // namespace eng

#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

#include <memory>
#include <string>

namespace eng {

// A block of UTF-8 text wrapped in a box `size` wide (local units), placed
// around `pivot` (a fraction of the box from its bottom-left). Lines start at
// the box's top edge and may run out below it. The em (font size) is
// fontSize * 0.1 world units, the same scale as a text mesh of character size 1.
class TextBlock : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;  // null: the default font
    float fontSize = 1;
    Vec2 size{10, 5};
    Vec2 pivot{0.5f, 0.5f};
    bool wordWrap = true;
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::White();
    FontStyle fontStyle = FontStyle::Normal;

    static void Fields(FieldSet<TextBlock>& f);

    // Height of the wrapped text in local units (lines times line height).
    float preferredHeight();
    int lineCount();
    float emSize() const { return fontSize * 0.1f; }
    // The box in local space.
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    Bounds bounds() const override;
    void Emit(QuadSink& sink) override;

private:
    TextRasterDef Def() const;
    TextRaster raster_;
};

}  // namespace eng

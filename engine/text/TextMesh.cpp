/*
 * Draws a block of text as textured quads in the object's space. Emit works out how tall one em
 * appears on screen, has raster_ draw the text at about that size, then places the resulting bands
 * inside the rectangle that localRect computes. Since bounds asks for the same rectangle, the
 * culling box and the drawn quads agree, and all of them share the one cached raster.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

namespace {
// Stands in until a first draw has set a pixel size; raster sizes are in ems, so the box depends
// on it only through rounding.
constexpr int kMeasureDrawPixels = 32;
}

void TextMesh::Fields(FieldSet<TextMesh>& f) {
    Renderer::Fields(f);
    f.Add("text", &TextMesh::text)
        .Add("font", &TextMesh::font)
        .Add("fontSize", &TextMesh::fontSize)
        .Add("characterSize", &TextMesh::characterSize)
        .Add("lineSpacing", &TextMesh::lineSpacing)
        .Add("anchor", &TextMesh::anchor)
        .Add("alignment", &TextMesh::alignment)
        .Add("color", &TextMesh::color)
        .Add("fontStyle", &TextMesh::fontStyle);
}

TextRasterDef TextMesh::Def() const {
    TextRasterDef d;
    d.text = text;
    d.font = font.get();
    d.style = fontStyle;
    d.alignment = alignment;
    d.lineSpacing = lineSpacing;
    return d;
}

int TextMesh::CharacterAdvance(char32_t c) {
    FontChain chain = TextRaster::ChainFor(engine(), font.get());
    for (Font* f : chain.fonts) {
        if (f->HasGlyph(c)) return f->Advance(c, effectiveFontSize(), fontStyle);
    }
    return 0;
}

Rect TextMesh::localRect() {
    // Reusing the size last drawn keeps a bounds query from redrawing the text at another size.
    int px = raster_.pixelSize() > 0 ? raster_.pixelSize() : kMeasureDrawPixels;
    raster_.Update(engine(), Def(), px);
    const float em = effectiveFontSize() * unitsPerPixel();
    const float w = raster_.width() * em, h = raster_.height() * em;
    // Anchor values form a 3 by 3 grid: remainder is the column, quotient the row. LowerCenter is
    // 7, so column 1 and row 2 give x = -w / 2 and y = 0.
    const int a = static_cast<int>(anchor);
    const float x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -w / 2 : -w;
    const float y = (a / 3 == 0) ? -h : (a / 3 == 1) ? -h / 2 : 0;
    return {x, y, w, h};
}

Bounds TextMesh::bounds() const {
    auto* self = const_cast<TextMesh*>(this);
    return QuadBounds(WorldPose::Of(transform()), self->localRect());
}

void TextMesh::Emit(QuadSink& sink) {
    if (text.empty() || color.a <= 0) return;
    WorldPose pose = WorldPose::Of(transform());
    const float em = effectiveFontSize() * unitsPerPixel();
    // With fontSize 16 and characterSize 1 an em is 1.6 units; at scale 1 and 20 pixels per unit
    // it covers 32 pixels.
    const float onScreen = em * std::abs(pose.scale.y) * sink.pixelsPerUnit();
    if (onScreen < 0.5f) return;
    raster_.Update(engine(), Def(), static_cast<int>(std::ceil(onScreen)));
    // Comes after Update, so localRect finds the new pixel size and does not redraw.
    const Rect box = localRect();
    EmitTextBands(raster_, pose, box.x, box.y + box.h, em, Color32::From(color), sink);
}

}  // namespace eng

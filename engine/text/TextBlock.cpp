/*
 * Describes a wrapped text box to its TextRaster and emits the result as quads. Def() gathers the
 * fields into a raster definition measured in ems, so the layout does not depend on the world size
 * of the font. Measuring and drawing pass the same definition to raster_, and the results are
 * scaled back by emSize().
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

void TextBlock::Fields(FieldSet<TextBlock>& f) {
    Renderer::Fields(f);
    f.Add("text", &TextBlock::text)
        .Add("font", &TextBlock::font)
        .Add("fontSize", &TextBlock::fontSize)
        .Add("size", &TextBlock::size)
        .Add("pivot", &TextBlock::pivot)
        .Add("wordWrap", &TextBlock::wordWrap)
        .Add("lineSpacing", &TextBlock::lineSpacing)
        .Add("alignment", &TextBlock::alignment)
        .Add("color", &TextBlock::color)
        .Add("fontStyle", &TextBlock::fontStyle);
}

TextRasterDef TextBlock::Def() const {
    TextRasterDef d;
    d.text = text;
    d.font = font.get();
    d.style = fontStyle;
    d.alignment = alignment;
    d.lineSpacing = lineSpacing;
    const float em = emSize();
    // With size.x 10 and fontSize 1 the em is 0.1, so the box is 100 ems wide. A zero or negative
    // em gives 0 instead of a division by zero.
    const float box = em > 0 ? size.x / em : 0;
    d.boxWidth = std::max(0.0f, box);
    d.wrapWidth = wordWrap ? d.boxWidth : 0;
    return d;
}

float TextBlock::preferredHeight() {
    // Measure must come first, since the height read next is the raster's, in ems.
    raster_.Measure(engine(), Def());
    return raster_.preferredHeight() * emSize();
}

int TextBlock::lineCount() {
    raster_.Measure(engine(), Def());
    return raster_.lineCount();
}

Bounds TextBlock::bounds() const {
    return QuadBounds(WorldPose::Of(transform()), localRect());
}

void TextBlock::Emit(QuadSink& sink) {
    if (text.empty() || color.a <= 0 || emSize() <= 0) return;
    WorldPose pose = WorldPose::Of(transform());
    // Height of one em in screen pixels: em 0.1 at scale 2 and 100 pixels per unit gives 20. Below
    // half a pixel nothing is drawn; otherwise it is rounded up, so the raster is asked for at
    // least 1 pixel.
    const float onScreen = emSize() * std::abs(pose.scale.y) * sink.pixelsPerUnit();
    if (onScreen < 0.5f) return;
    raster_.Update(engine(), Def(), static_cast<int>(std::ceil(onScreen)));
    const Rect box = localRect();
    EmitTextBands(raster_, pose, box.x, box.y + box.h, emSize(), Color32::From(color), sink);
}

}  // namespace eng

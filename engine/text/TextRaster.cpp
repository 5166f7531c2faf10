/*
 * Breaks text into lines at one fixed size, then draws those lines into textures at the size
 * needed on screen. Update first calls Measure, which renews lines_ when the text or its breaking
 * changed, and then redraws only if the drawing no longer matches. Results are kept in ems, so
 * EmitTextBands can place them at whatever scale the caller uses.
 */
#include "engine/text/TextRaster.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Rounds up, so 33 becomes 40; anything above 256 stays at 256 and is magnified when drawn.
int TextRaster::QuantizePixelSize(int px) {
    static constexpr int kSteps[] = {6,  8,  10, 12, 14, 16,  20,  24,  28,  32,  40,
                                     48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256};
    for (int s : kSteps) {
        if (px <= s) return s;
    }
    return 256;
}

FontChain TextRaster::ChainFor(Engine& engine, Font* font) {
    FontChain chain;
    if (font) chain.fonts.push_back(font);
    for (const auto& f : engine.graphics().fallbackFonts()) {
        // A font that is also a fallback is listed once, in front.
        if (f.get() != font) chain.fonts.push_back(f.get());
    }
    return chain;
}

void TextRaster::Measure(Engine& engine, const TextRasterDef& def) {
    // Checked every frame: compares in place, copies only on a change.
    if (measured_ && measuredText_ == def.text && measuredDef_.font == def.font &&
        measuredDef_.style == def.style && measuredDef_.wrapWidth == def.wrapWidth &&
        measuredDef_.lineSpacing == def.lineSpacing) {
        return;
    }
    measured_ = true;
    measuredDef_ = def;
    // The view may outlive the caller's string, so it is dropped and the owned copy is what gets
    // compared.
    measuredDef_.text = {};
    measuredText_.assign(def.text);
    FontChain chain = ChainFor(engine, def.font);
    std::u32string text = DecodeUtf8(def.text);
    lines_ = BreakLines(text, chain, kMeasurePixels, def.style, def.wrapWidth * kMeasurePixels);
    if (def.text.empty()) lines_.clear();
    Font* primary = chain.primary();
    float skip = primary ? static_cast<float>(primary->LineSkip(kMeasurePixels)) : kMeasurePixels;
    // Two lines with a skip of 75 at spacing 1 give 2 * 75 / 64, about 2.34 ems.
    preferredHeight_ =
        static_cast<float>(lines_.size()) * std::round(skip * def.lineSpacing) / kMeasurePixels;
    // No quantized size is 0, so the next Update is certain to redraw.
    pixelSize_ = 0;  // the drawing is out of date
}

void TextRaster::Update(Engine& engine, const TextRasterDef& def, int pixelSize) {
    int px = QuantizePixelSize(std::max(1, pixelSize));
    // Must run before the comparison below, because it may reset pixelSize_.
    Measure(engine, def);
    if (px == pixelSize_ && text_ == def.text && def_.font == def.font && def_.style == def.style &&
        def_.alignment == def.alignment && def_.lineSpacing == def.lineSpacing &&
        def_.wrapWidth == def.wrapWidth && def_.boxWidth == def.boxWidth) {
        return;
    }
    def_ = def;
    def_.text = {};
    text_.assign(def.text);
    // Keeps the requested step even if a long line is drawn smaller below; otherwise the
    // comparison would fail every frame.
    pixelSize_ = px;
    FontChain chain = ChainFor(engine, def.font);
    TextLayoutDef ld;
    ld.pixelSize = px;
    ld.style = def.style;
    ld.alignment = def.alignment;
    ld.lineSpacing = def.lineSpacing;
    ld.boxWidth = static_cast<int>(std::lround(def.boxWidth * px));
    TextLayout layout = LayoutLines(lines_, chain, ld);
    if (layout.width > kMaxTexturePixels) {
        // One very long line: draw it smaller rather than a huge texture.
        ld.pixelSize = std::max(1, px * kMaxTexturePixels / layout.width);
        ld.boxWidth = static_cast<int>(std::lround(def.boxWidth * ld.pixelSize));
        layout = LayoutLines(lines_, chain, ld);
    }
    const float em = static_cast<float>(ld.pixelSize);
    bands_.clear();
    // A line skip of 300 puts 2048 / 300 = 6 whole lines in a band.
    const int perBand = std::max(1, kMaxTexturePixels / std::max(1, layout.lineSkip));
    for (int first = 0; first < static_cast<int>(layout.lines.size()); first += perBand) {
        auto tex = RasterizeText(layout, ld, "text", first, perBand, kMaxTexturePixels);
        // A skipped band leaves no gap in the others' places, since each top is computed from its
        // first line.
        if (!tex) continue;
        bands_.push_back(
            {tex, first * layout.lineSkip / em, tex->width() / em, tex->height() / em});
    }
    width_ = static_cast<float>(layout.width) / em;
    height_ = static_cast<float>(layout.height) / em;
}

void EmitTextBands(const TextRaster& raster, const WorldPose& pose, float left, float top, float em,
                   Color32 color, QuadSink& sink) {
    for (const TextRaster::Band& band : raster.bands()) {
        // Local y grows upwards while band.top counts downwards, so the rectangle starts at the
        // band's bottom edge.
        Rect local{left, top - (band.top + band.height) * em, band.width * em, band.height * em};
        sink.Add(MakeQuad(pose, local, {0, 0, 1, 1}, band.texture.get(), color));
    }
}

}  // namespace eng

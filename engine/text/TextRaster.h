#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Engine;

// What a text looks like, in ems (1 em = the font size).
struct TextRasterDef {
    std::string_view text;  // read during Update only
    Font* font = nullptr;   // null: the default font
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    float wrapWidth = 0;  // ems; 0: break at newlines only
    float boxWidth = 0;   // ems; lines align within it (0: the widest line)
};

// A text drawn once into a texture and kept until something about it
// changes. Line breaking happens at a fixed measuring size, so where lines
// break does not depend on the size the text is drawn at.
class TextRaster {
public:
    static constexpr int kMeasurePixels = 64;

    // Redraws at `pixelSize` (rounded up to a few steps, so animated scales
    // do not redraw every frame) when the text or its look changed.
    void Update(Engine& engine, const TextRasterDef& def, int pixelSize);

    // The drawing in bands of whole lines, top to bottom, each at most
    // kMaxTexturePixels tall (long documents); empty for an empty text.
    struct Band {
        std::shared_ptr<Texture> texture;
        float top = 0;  // ems below the text's top edge
        float width = 0;
        float height = 0;
    };
    const std::vector<Band>& bands() const { return bands_; }
    // Size of the drawing in ems.
    float width() const { return width_; }
    float height() const { return height_; }
    // No texture is wider or taller than this: a line too wide for it is
    // drawn at a smaller size, and past even that it is cut off.
    static constexpr int kMaxTexturePixels = 2048;
    // Measured at the measuring size: lines and their total height in ems.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    float preferredHeight() const { return preferredHeight_; }
    int pixelSize() const { return pixelSize_; }
    // Makes sure the lines are known (for measuring before the first draw).
    void Measure(Engine& engine, const TextRasterDef& def);

    static int QuantizePixelSize(int pixelSize);
    static FontChain ChainFor(Engine& engine, Font* font);

private:
    // What was measured and drawn last (their text views are not kept).
    TextRasterDef def_;
    std::string text_;
    TextRasterDef measuredDef_;
    std::string measuredText_;
    bool measured_ = false;
    int pixelSize_ = 0;
    std::vector<std::u32string> lines_;
    std::vector<Band> bands_;
    float width_ = 0, height_ = 0, preferredHeight_ = 0;
};

// Adds the quads of a drawn text whose top-left corner is at (left, top) in
// local space, `em` local units per em.
void EmitTextBands(const TextRaster& raster, const WorldPose& pose, float left, float top, float em,
                   Color32 color, QuadSink& sink);

}  // namespace eng

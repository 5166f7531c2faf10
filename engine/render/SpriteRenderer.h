#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace eng {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr bool defined = true;
    static auto Get() {
        return std::array<std::pair<const char*, SpriteDrawMode>, 2>{
            {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}}};
    }
};

// Draws a sprite tinted by `color` (alpha included). Simple mode draws the
// sprite at its own size; sliced mode stretches it to `size` keeping the
// nine-slice border unstretched (a size of (0, 0) means the sprite's size).
// Flips mirror the drawing about the pivot.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size;

    static void Fields(FieldSet<SpriteRenderer>& f);

    // The drawn rectangle in local space (before flips), empty without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;
    void Emit(QuadSink& sink) override;
};

// The nine quads of a sliced sprite stretched over `local`; pure so that the
// slicing rules are tested on their own. Writes at most 9 rectangles pairs
// (local, uv) and answers how many.
int SliceSprite(const Sprite& sprite, const Rect& local, Rect outLocal[9], Rect outUv[9]);

}  // namespace eng

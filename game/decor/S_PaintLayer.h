#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace game {

// What a painter draws into: the texture shown on the car's paint layer, the
// art it starts from, and where a screen point falls on it.
struct S_PaintLayer {
    // The car's own paintable texture; the engine uploads it when it changes.
    std::shared_ptr<eng::Texture> canvas;
    // The layer's art before any paint, the same size as the canvas.
    std::shared_ptr<const eng::Texture> bitmap;
    // Screen pixels (origin bottom-left) to canvas pixels (origin top-left),
    // through the layer's transform at the time of the call, so paint lands
    // under the brush tip wherever the car has moved.
    std::function<eng::Vec2(eng::Vec2)> toCanvas;
};

}  // namespace game

#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "game/decor/S_PaintLayer.h"

#include <memory>

namespace game {

// The drawing plugin's eight operations. The brush sends them through its
// bridge (DrawPlagin); a painter draws the strokes into the car's paintable
// texture. Touch positions are screen pixels, origin at the bottom left.
class IPainter {
public:
    virtual ~IPainter() = default;

    // A new drawing surface: the car's factory colour, the stroke width,
    // the drawing kind (always 5) and screen height / 800.
    virtual void initPaint(eng::Color color, int diameter, int idDraw, float scale) = 0;
    // The texture to draw into.
    virtual void addBitmap(const S_PaintLayer& layer) = 0;
    virtual void setStrokeWidth(float width) = 0;
    virtual void touchDown(float x, float y) = 0;
    virtual void touchDragg(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;
    // Strokes in this colour from now on; `stars` is always false.
    virtual void setColor(eng::Color color, bool stars) = 0;
    // Strokes stamp this ornament, `width` pixels across, from now on.
    virtual void setObstraction(std::shared_ptr<const eng::Texture> ornament, float width) = 0;
};

}  // namespace game

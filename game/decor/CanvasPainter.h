#pragma once

#include "game/decor/IPainter.h"

#include <cstdint>
#include <vector>

namespace game {

// The painter of the desktop and of every build without the phone plugin: it
// draws on the CPU into the car's own paintable texture. Colour strokes are
// round, soft-edged lines of the stroke width; ornament strokes stamp the
// ornament along the path, one ornament width apart. Paint covers only the
// layer's own shape (the art's alpha) and keeps its shading (the art's grey).
// Sizes are canvas pixels, so a stroke has the same size on the car on every
// screen. Bad input is logged and ignored; nothing here throws on purpose.
class CanvasPainter : public IPainter {
public:
    // Stamps are made at most this many pixels across.
    static constexpr int kMaxStampSide = 1024;

    // Remembers the start colour and width; an attached canvas starts afresh.
    void initPaint(eng::Color color, int diameter, int idDraw, float scale) override;
    // Attaches the canvas and restores it: the art in the start colour.
    void addBitmap(const S_PaintLayer& layer) override;
    void setStrokeWidth(float width) override;
    void touchDown(float x, float y) override;
    void touchDragg(float x, float y) override;
    void touchUp(float x, float y) override;
    void setColor(eng::Color color, bool stars) override;
    void setObstraction(std::shared_ptr<const eng::Texture> ornament, float width) override;

    bool attached() const { return m_canvas != nullptr; }
    float strokeWidth() const { return m_width; }

private:
    struct Stamp {
        int side = 0;
        std::vector<eng::Color32> pixels;  // side x side, top row first
    };

    void f_Restore();
    bool f_ToCanvas(float x, float y, const char* operation, eng::Vec2& out) const;
    // Paint from a to b (a dot when they meet); `first` stamps at a too.
    void f_Stroke(eng::Vec2 a, eng::Vec2 b, bool first);
    void f_Line(eng::Vec2 a, eng::Vec2 b);
    void f_StampAlong(eng::Vec2 a, eng::Vec2 b, bool first);
    void f_StampAt(eng::Vec2 center);
    void f_MakeStamp();
    // Mixes `paint` (times the art's shade) into canvas pixel i by t.
    void f_Blend(size_t i, eng::Color32 paint, float t);

    std::shared_ptr<eng::Texture> m_canvas;
    std::shared_ptr<const eng::Texture> m_bitmap;
    std::function<eng::Vec2(eng::Vec2)> m_toCanvas;
    eng::Color m_startColor = eng::Color::White();
    eng::Color m_color = eng::Color::White();
    float m_width = 40;
    std::shared_ptr<const eng::Texture> m_ornament;
    float m_ornamentWidth = 40;
    Stamp m_stamp;
    bool m_down = false;
    eng::Vec2 m_last;
    float m_sinceStamp = 0;  // path length since the last stamp
    bool m_changed = false;
};

}  // namespace game

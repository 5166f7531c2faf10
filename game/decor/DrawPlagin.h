#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "game/decor/IPainter.h"
#include "game/decor/S_PaintLayer.h"

#include <functional>
#include <memory>

namespace game {

// The brush's bridge to the painter: one per visit to the decor level, made
// with a new painter and dropped at the next visit. It never throws: a
// painter that cannot be made or that fails is logged, dropped for the rest
// of the visit, and the car stays as it is.
class DrawPlagin {
public:
    using Creator = std::function<std::unique_ptr<IPainter>()>;

    // Which painter new bridges make; null: the CPU canvas painter.
    static void SetCreator(Creator creator);

    DrawPlagin();

    // "initPaint" with screen height / 800 as the scale.
    void f_Start(eng::Color _color, int _diameter, int _idDraw);
    void f_AddBitmap(const S_PaintLayer& _layer);
    void f_SetStrokeWidth(float _width);
    void f_TouchDown(eng::Vec2 _pos);
    void f_TouchDragg(eng::Vec2 _pos);
    void f_TouchUp(eng::Vec2 _pos);
    void f_SetColor(eng::Color _color, bool _stars);
    void f_SetObstraction(std::shared_ptr<const eng::Texture> _ornament, float _width);

    // False once the painter is missing or has failed.
    bool f_HasPainter() const { return m_painter != nullptr; }

private:
    template <class F>
    void f_Call(const char* _operation, F&& _call) noexcept;

    inline static Creator m_creator;
    std::unique_ptr<IPainter> m_painter;
};

}  // namespace game

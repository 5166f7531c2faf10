/*
 * Passes brush calls on to one painter and keeps the painter's exceptions away from the caller.
 * The constructor picks the painter, from the creator if one is set, and each f_ method wraps its
 * call in a lambda for f_Call, which tests for a painter, runs the lambda and handles a throw.
 * After the first failure the painter is gone and later calls return at once.
 */
#include "game/decor/DrawPlagin.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/decor/CanvasPainter.h"

#include <exception>
#include <string>

namespace game {

// The creator is shared by all bridges and read in the constructor, so a bridge that already
// exists keeps the painter it has.
void DrawPlagin::SetCreator(Creator creator) {
    m_creator = std::move(creator);
}

DrawPlagin::DrawPlagin() {
    try {
        m_painter = m_creator ? m_creator() : std::make_unique<CanvasPainter>();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("DrawPlagin: DrawPlagin: ERROR : ") + e.what() +
                        "; the car stays unpainted");
        return;
    } catch (...) {
        eng::Log::Error(
            "DrawPlagin: DrawPlagin: ERROR : the painter could not be made; the car "
            "stays unpainted");
        return;
    }
    // A creator may also return null without throwing; that case needs its own log line.
    if (!m_painter) {
        eng::Log::Error("DrawPlagin: DrawPlagin: ERROR : no painter; the car stays unpainted");
    }
}

template <class F>
void DrawPlagin::f_Call(const char* _operation, F&& _call) noexcept {
    if (!m_painter) return;
    std::string why;
    try {
        _call(*m_painter);
        return;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "unknown failure";
    }
    // What the painter holds after a failure is unknown: stop using it.
    try {
        eng::Log::Error(std::string("DrawPlagin: ") + _operation + ": ERROR : " + why +
                        "; no more painting on this visit");
    } catch (...) {
    }
    m_painter.reset();
}

void DrawPlagin::f_Start(eng::Color _color, int _diameter, int _idDraw) {
    eng::Engine* engine = eng::Engine::TryGet();
    // A 1200-pixel-high screen gives 1.5; without an engine the scale is 1.
    const float scale = engine ? static_cast<float>(engine->screen().height) / 800.0f : 1.0f;
    f_Call("initPaint", [&](IPainter& p) { p.initPaint(_color, _diameter, _idDraw, scale); });
}

void DrawPlagin::f_AddBitmap(const S_PaintLayer& _layer) {
    f_Call("addBitmap", [&](IPainter& p) { p.addBitmap(_layer); });
}

void DrawPlagin::f_SetStrokeWidth(float _width) {
    f_Call("setStrokeWidth", [&](IPainter& p) { p.setStrokeWidth(_width); });
}

void DrawPlagin::f_TouchDown(eng::Vec2 _pos) {
    f_Call("touchDown", [&](IPainter& p) { p.touchDown(_pos.x, _pos.y); });
}

void DrawPlagin::f_TouchDragg(eng::Vec2 _pos) {
    f_Call("touchDragg", [&](IPainter& p) { p.touchDragg(_pos.x, _pos.y); });
}

void DrawPlagin::f_TouchUp(eng::Vec2 _pos) {
    f_Call("touchUp", [&](IPainter& p) { p.touchUp(_pos.x, _pos.y); });
}

void DrawPlagin::f_SetColor(eng::Color _color, bool _stars) {
    f_Call("setColor", [&](IPainter& p) { p.setColor(_color, _stars); });
}

void DrawPlagin::f_SetObstraction(std::shared_ptr<const eng::Texture> _ornament, float _width) {
    f_Call("setObstraction", [&](IPainter& p) { p.setObstraction(std::move(_ornament), _width); });
}

}  // namespace game

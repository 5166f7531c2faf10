/*
 * Turns each painter call into a log entry of an operation name and a flat list of floats. Every
 * override only packs its arguments and goes through f_Record, which appends the entry and then,
 * for the chosen operation, throws.
 */
#include "game/decor/RecordingPainter.h"

#include <stdexcept>

namespace game {

void RecordingPainter::f_Record(std::string op, std::vector<float> args) {
    // Compared before op is moved into the log, and thrown only after the push, so the failing
    // call is in the log too.
    const bool fail = op == m_throwOn;
    m_log.push_back({std::move(op), std::move(args)});
    if (fail) throw std::runtime_error("the painter failed in " + m_throwOn);
}

void RecordingPainter::initPaint(eng::Color color, int diameter, int idDraw, float scale) {
    f_Record("initPaint", {color.r, color.g, color.b, color.a, static_cast<float>(diameter),
                           static_cast<float>(idDraw), scale});
}

void RecordingPainter::addBitmap(const S_PaintLayer& layer) {
    std::vector<float> args;
    // Without a canvas the call is still recorded, with no numbers.
    if (layer.canvas) {
        args = {static_cast<float>(layer.canvas->width()),
                static_cast<float>(layer.canvas->height()), static_cast<float>(layer.canvas->id())};
    }
    f_Record("addBitmap", std::move(args));
}

void RecordingPainter::setStrokeWidth(float width) {
    f_Record("setStrokeWidth", {width});
}

void RecordingPainter::touchDown(float x, float y) {
    f_Record("touchDown", {x, y});
}

void RecordingPainter::touchDragg(float x, float y) {
    f_Record("touchDragg", {x, y});
}

void RecordingPainter::touchUp(float x, float y) {
    f_Record("touchUp", {x, y});
}

void RecordingPainter::setColor(eng::Color color, bool stars) {
    f_Record("setColor", {color.r, color.g, color.b, color.a, stars ? 1.0f : 0.0f});
}

void RecordingPainter::setObstraction(std::shared_ptr<const eng::Texture> ornament, float width) {
    std::vector<float> args;
    if (ornament) {
        args = {static_cast<float>(ornament->width()), static_cast<float>(ornament->height())};
    }
    // The width comes last: a 64 x 32 ornament at width 40 gives {64, 32, 40}, a null one just
    // {40}.
    args.push_back(width);
    f_Record("setObstraction", std::move(args));
}

}  // namespace game

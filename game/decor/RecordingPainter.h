#pragma once

#include "game/decor/IPainter.h"

#include <string>
#include <vector>

namespace game {

// A painter that writes down every call it gets, for tests: the operation
// and its numbers (colours as r, g, b, a; an ornament as its width and height
// in pixels, then the width asked for; a layer as its canvas's size and id).
// It can be told to throw on one operation, as a broken plugin would.
class RecordingPainter : public IPainter {
public:
    struct Call {
        std::string op;
        std::vector<float> args;
    };

    // Calls go into `log`, which outlives the painter (a bridge drops its
    // painter at the next visit).
    explicit RecordingPainter(std::vector<Call>& log, std::string throwOn = {})
        : m_log(log), m_throwOn(std::move(throwOn)) {}

    void initPaint(eng::Color color, int diameter, int idDraw, float scale) override;
    void addBitmap(const S_PaintLayer& layer) override;
    void setStrokeWidth(float width) override;
    void touchDown(float x, float y) override;
    void touchDragg(float x, float y) override;
    void touchUp(float x, float y) override;
    void setColor(eng::Color color, bool stars) override;
    void setObstraction(std::shared_ptr<const eng::Texture> ornament, float width) override;

private:
    void f_Record(std::string op, std::vector<float> args);

    std::vector<Call>& m_log;
    std::string m_throwOn;
};

}  // namespace game

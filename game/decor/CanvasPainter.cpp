/*
 * Paints strokes into a layer's pixels, either as a round line in one colour or as a row of
 * ornament stamps. addBitmap sets the layer and resets its canvas; touches then pass through
 * f_ToCanvas, and f_Stroke sends the segment from the previous point to f_Line or f_StampAlong.
 * Both end in f_Blend, which tints the paint by the art and skips pixels outside its shape. A set
 * m_ornament selects stamping, while m_down, m_last and m_sinceStamp carry a stroke from one touch
 * to the next.
 */
#include "game/decor/CanvasPainter.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

bool Finite(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// First and last pixel index of [lo, hi] inside [0, size); false when none.
// Clamped as floats first, so far-off points never overflow an int.
bool PixelSpan(float lo, float hi, int size, int& first, int& last) {
    const float max = static_cast<float>(size);
    // The lower bound is -1 and not 0 so that a span wholly before the canvas comes out empty:
    // [-9, -3] gives first 0 and last -1. One wholly past a size of 10 gives first 10 and last 9.
    lo = std::clamp(lo, -1.0f, max);
    hi = std::clamp(hi, -1.0f, max);
    first = std::max(0, static_cast<int>(std::floor(lo)));
    last = std::min(size - 1, static_cast<int>(std::floor(hi)));
    return first <= last;
}

// The part [t0, t1] of a + (b - a) t, t in [0, 1], inside the box; false when
// the segment misses it.
bool ClipToBox(eng::Vec2 a, eng::Vec2 b, eng::Rect box, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    auto D = [](float v) { return static_cast<double>(v); };
    const double d[2] = {D(b.x) - D(a.x), D(b.y) - D(a.y)};
    const double lo[2] = {D(box.x) - D(a.x), D(box.y) - D(a.y)};
    const double hi[2] = {lo[0] + D(box.w), lo[1] + D(box.h)};
    for (int axis = 0; axis < 2; ++axis) {
        // Without movement on this axis there is nothing to divide by: the segment is between
        // these two edges for its whole length or not at all.
        if (d[axis] == 0) {
            if (lo[axis] > 0 || hi[axis] < 0) return false;
            continue;
        }
        // The t values where the line crosses the two edges of this axis; what both axes share
        // remains. From x = -50 to 150 with a box over 0 to 100, ta is 50 / 200 = 0.25 and tb is
        // 150 / 200 = 0.75.
        double ta = lo[axis] / d[axis];
        double tb = hi[axis] / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void CanvasPainter::initPaint(eng::Color color, int diameter, int /*idDraw*/, float /*scale*/) {
    // Kept apart from the brush colour, so a later setColor does not change what f_Restore lays
    // down.
    m_startColor = color;
    m_color = color;
    m_ornament = nullptr;
    if (diameter > 0) {
        m_width = static_cast<float>(diameter);
    } else {
        eng::Log::Error("CanvasPainter: initPaint: ERROR : diameter = " + std::to_string(diameter) +
                        "; the width stays " + std::to_string(m_width));
    }
    m_down = false;
    if (m_canvas) f_Restore();
}

void CanvasPainter::addBitmap(const S_PaintLayer& layer) {
    if (!layer.canvas || !layer.bitmap || !layer.toCanvas) {
        eng::Log::Error(
            "CanvasPainter: addBitmap: ERROR : no canvas, art or placement; "
            "nothing is painted");
        return;
    }
    // f_Restore and f_Blend use one byte offset for both textures, so unequal sizes would read the
    // wrong art pixel or run past the end.
    if (layer.canvas->width() != layer.bitmap->width() ||
        layer.canvas->height() != layer.bitmap->height()) {
        eng::Log::Error("CanvasPainter: addBitmap: ERROR : canvas '" + layer.canvas->name() +
                        "' is not the size of its art '" + layer.bitmap->name() +
                        "'; nothing is painted");
        return;
    }
    m_canvas = layer.canvas;
    m_bitmap = layer.bitmap;
    m_toCanvas = layer.toCanvas;
    m_down = false;
    f_Restore();
}

void CanvasPainter::f_Restore() {
    // A fresh start: the unpainted art in the car's factory colour, as the
    // colour layer under it shows the car until the first stroke.
    std::uint8_t tint[3][256];
    const float colour[3] = {m_startColor.r, m_startColor.g, m_startColor.b};
    // One table per channel spares a multiplication per pixel. A colour part of 0.5 turns an art
    // value of 200 into about 100.
    for (size_t c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v)
            tint[c][v] = eng::Color::ToByte(static_cast<float>(v) / 255.0f * colour[c]);
    }
    const std::uint8_t* art = m_bitmap->pixels().data();
    std::uint8_t* out = m_canvas->MutablePixels().data();
    const size_t size = m_canvas->MutablePixels().size();
    for (size_t i = 0; i + 3 < size; i += 4) {
        out[i] = tint[0][art[i]];
        out[i + 1] = tint[1][art[i + 1]];
        out[i + 2] = tint[2][art[i + 2]];
        out[i + 3] = art[i + 3];
    }
    m_canvas->MarkDirty();
}

void CanvasPainter::setStrokeWidth(float width) {
    if (!std::isfinite(width) || width <= 0) {
        eng::Log::Error("CanvasPainter: setStrokeWidth: ERROR : width = " + std::to_string(width) +
                        "; it stays " + std::to_string(m_width));
        return;
    }
    m_width = width;
}

void CanvasPainter::setColor(eng::Color color, bool /*stars*/) {
    m_color = color;
    m_ornament = nullptr;
}

void CanvasPainter::setObstraction(std::shared_ptr<const eng::Texture> ornament, float width) {
    if (!ornament || ornament->width() <= 0 || ornament->height() <= 0) {
        eng::Log::Error(
            "CanvasPainter: setObstraction: ERROR : no ornament; the brush keeps "
            "what it had");
        return;
    }
    if (!std::isfinite(width) || width <= 0) {
        eng::Log::Error("CanvasPainter: setObstraction: ERROR : width = " + std::to_string(width) +
                        "; the ornament keeps " + std::to_string(m_ornamentWidth));
    } else {
        m_ornamentWidth = width;
    }
    m_ornament = std::move(ornament);
    // Stamping reads m_stamp and not the ornament, so it has to be rebuilt whenever the ornament
    // or its width changes.
    f_MakeStamp();
}

bool CanvasPainter::f_ToCanvas(float x, float y, const char* operation, eng::Vec2& out) const {
    if (!m_canvas) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        eng::Log::Error(std::string("CanvasPainter: ") + operation +
                        ": ERROR : the touch is not a number; ignored");
        return false;
    }
    out = m_toCanvas({x, y});
    // A layer scaled to nothing (a car still popping in) has no place to paint.
    return Finite(out);
}

void CanvasPainter::touchDown(float x, float y) {
    eng::Vec2 p;
    if (!f_ToCanvas(x, y, "touchDown", p)) return;
    m_down = true;
    m_last = p;
    m_sinceStamp = 0;
    // A segment of no length still leaves a mark: f_Line draws a round dot, and the true flag
    // makes f_StampAlong place one stamp.
    f_Stroke(p, p, true);
}

void CanvasPainter::touchDragg(float x, float y) {
    eng::Vec2 p;
    // A touch that cannot be placed leaves m_last alone, so the next good one is joined to the
    // last good point.
    if (!f_ToCanvas(x, y, "touchDragg", p)) return;
    // A drag without its down starts the stroke here.
    const bool first = !m_down;
    if (first) {
        m_down = true;
        m_last = p;
        m_sinceStamp = 0;
    }
    f_Stroke(m_last, p, first);
    m_last = p;
}

void CanvasPainter::touchUp(float x, float y) {
    eng::Vec2 p;
    const bool placed = f_ToCanvas(x, y, "touchUp", p);
    if (placed && m_down) f_Stroke(m_last, p, false);
    // Cleared even when the point could not be placed, or the next drag would be joined to this
    // stroke.
    m_down = false;
}

void CanvasPainter::f_Stroke(eng::Vec2 a, eng::Vec2 b, bool first) {
    m_changed = false;
    if (m_ornament) {
        f_StampAlong(a, b, first);
    } else {
        f_Line(a, b);
    }
    if (m_changed) m_canvas->MarkDirty();
}

void CanvasPainter::f_Blend(size_t i, eng::Color32 paint, float t) {
    const std::uint8_t* art = m_bitmap->pixels().data() + i;
    if (art[3] == 0 || t <= 0) return;  // outside the layer's shape
    std::uint8_t* out = m_canvas->MutablePixels().data() + i;
    const std::uint8_t src[3] = {paint.r, paint.g, paint.b};
    t = std::min(t, 1.0f);
    for (size_t c = 0; c < 3; ++c) {
        // The target comes from the art and not from the canvas, so the art's shading shows
        // through and repeated strokes do not darken it further. Paint 200 over art 51 aims at 200
        // x 0.2 = 40; from 100 with t = 0.5 the canvas goes to 70.
        const float target = src[c] * (art[c] / 255.0f);
        const float mixed = out[c] + (target - out[c]) * t;
        out[c] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 255.0f) + 0.5f);
    }
    m_changed = true;
}

void CanvasPainter::f_Line(eng::Vec2 a, eng::Vec2 b) {
    const float r = m_width / 2;
    const int w = m_canvas->width();
    const int h = m_canvas->height();
    int x0, x1, y0, y1;
    if (!PixelSpan(std::min(a.x, b.x) - r - 1, std::max(a.x, b.x) + r + 1, w, x0, x1) ||
        !PixelSpan(std::min(a.y, b.y) - r - 1, std::max(a.y, b.y) + r + 1, h, y0, y1)) {
        return;
    }
    const eng::Color32 paint = eng::Color32::From(m_color);
    const float alpha = eng::Clamp01(m_color.a);
    // Inside r - 0.5 a pixel is covered, beyond r + 0.5 it is not; only the
    // one-pixel edge between needs its distance.
    const float inner = std::max(0.0f, r - 0.5f);
    const float inner2 = inner * inner;
    const float outer2 = (r + 0.5f) * (r + 0.5f);
    const eng::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const eng::Vec2 p{x + 0.5f, y + 0.5f};
            float t = 0;
            if (len2 > 0) {
                // Finds the point of the segment nearest to the pixel centre. The clamp holds it
                // at the ends, which gives the line round caps; when a equals b, t stays 0 and the
                // shape is a disc.
                t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f);
            }
            const eng::Vec2 d = p - (a + ab * t);
            const float d2 = d.x * d.x + d.y * d.y;
            if (d2 >= outer2) continue;
            // A width of 40 gives r = 20: up to a distance of 19.5 the cover is 1, at 20 it is
            // 0.5, and from 20.5 on the pixel is skipped.
            const float cover = d2 <= inner2 ? 1.0f : eng::Clamp01(r + 0.5f - std::sqrt(d2));
            f_Blend((static_cast<size_t>(y) * w + x) * 4, paint, cover * alpha);
        }
    }
}

void CanvasPainter::f_StampAlong(eng::Vec2 a, eng::Vec2 b, bool first) {
    if (m_stamp.side <= 0) return;
    if (first) f_StampAt(a);
    const double spacing = m_stamp.side;
    const double length = static_cast<double>(eng::Vec2::Distance(a, b));
    if (length <= 0) return;  // a resting brush stamps nothing more
    // Stamps fall every `spacing` along the path, counting on from the last one.
    const double firstAt = std::max(0.0, spacing - static_cast<double>(m_sinceStamp));
    // With a side of 100, 30 already covered and a length of 250, firstAt is 70 and total is
    // floor(180 / 100) + 1 = 2, at 70 and 170. m_sinceStamp becomes 250 - 170 = 80, so the next
    // stamp falls 20 further on.
    const long long total =
        firstAt > length ? 0 : static_cast<long long>(std::floor((length - firstAt) / spacing)) + 1;
    m_sinceStamp = total == 0 ? static_cast<float>(static_cast<double>(m_sinceStamp) + length)
                              : static_cast<float>(length - (firstAt + (total - 1) * spacing));
    if (total == 0) return;
    // Only the stamps that can touch the canvas are drawn: a far-off point
    // never makes a long loop.
    const float margin = m_stamp.side / 2.0f + 1;
    const eng::Rect box{-margin, -margin, m_canvas->width() + 2 * margin,
                        m_canvas->height() + 2 * margin};
    double t0, t1;
    // m_sinceStamp is settled before this return, so a path outside the canvas still counts
    // towards the spacing.
    if (!ClipToBox(a, b, box, t0, t1)) return;
    // Rounding up here and down for the other end keeps the stamps between t0 and t1. In the same
    // example t0 = 0.4 is 100 along the path, (100 - 70) / 100 = 0.3, and from is 1, the stamp at
    // 170.
    const long long from =
        std::max(0LL, static_cast<long long>(std::ceil((t0 * length - firstAt) / spacing)));
    const long long to =
        std::min(total - 1, static_cast<long long>(std::floor((t1 * length - firstAt) / spacing)));
    for (long long k = from; k <= to; ++k) {
        const double at = (firstAt + k * spacing) / length;
        f_StampAt(eng::Vec2::Lerp(a, b, static_cast<float>(at)));
    }
}

void CanvasPainter::f_StampAt(eng::Vec2 center) {
    const int side = m_stamp.side;
    const int w = m_canvas->width();
    const int h = m_canvas->height();
    const float left = center.x - side / 2.0f;
    const float top = center.y - side / 2.0f;
    int x0, x1, y0, y1;
    if (!PixelSpan(left, left + side - 1, w, x0, x1) ||
        !PixelSpan(top, top + side - 1, h, y0, y1)) {
        return;
    }
    // The corner is not clamped, so a stamp cut by the canvas edge shows its proper part: with
    // left = -3.2, ox is -4 and canvas column 0 reads stamp column 4. The spans above were not
    // empty, so the value fits an int.
    const int ox = static_cast<int>(std::floor(left));
    const int oy = static_cast<int>(std::floor(top));
    for (int y = y0; y <= y1; ++y) {
        const int sy = y - oy;
        if (sy < 0 || sy >= side) continue;
        for (int x = x0; x <= x1; ++x) {
            const int sx = x - ox;
            if (sx < 0 || sx >= side) continue;
            const eng::Color32 s = m_stamp.pixels[static_cast<size_t>(sy) * side + sx];
            if (s.a == 0) continue;
            f_Blend((static_cast<size_t>(y) * w + x) * 4, s, s.a / 255.0f);
        }
    }
}

void CanvasPainter::f_MakeStamp() {
    // The ornament fitted into a square of the ornament width, averaged over
    // the source pixels each stamp pixel covers (weighted by alpha, so the
    // edges do not darken).
    const eng::Texture& src = *m_ornament;
    const int side = std::clamp(static_cast<int>(std::lround(m_ornamentWidth)), 1, kMaxStampSide);
    // The longer side fills the square and the shorter one is centred. A 200 x 100 ornament at
    // side 50 gives fit 0.25, a drawn size of 50 x 25 and offY 12.5.
    const float fit = static_cast<float>(side) / std::max(src.width(), src.height());
    const float drawnW = src.width() * fit;
    const float drawnH = src.height() * fit;
    const float offX = (side - drawnW) / 2;
    const float offY = (side - drawnH) / 2;
    m_stamp.side = side;
    m_stamp.pixels.assign(static_cast<size_t>(side) * side, eng::Color32{});
    const auto px = src.pixels();
    for (int y = 0; y < side; ++y) {
        const float sy0 = (y - offY) / fit;
        const float sy1 = (y + 1 - offY) / fit;
        int ya, yb;
        // nextafter keeps the end out of the span. In that example row 13 covers source rows 2 to
        // 5; with a plain end of 6, row 6 would count both here and in row 14. Row 0 lies above
        // the art and is skipped.
        if (!PixelSpan(sy0, std::nextafter(sy1, sy0), src.height(), ya, yb)) continue;
        for (int x = 0; x < side; ++x) {
            const float sx0 = (x - offX) / fit;
            const float sx1 = (x + 1 - offX) / fit;
            int xa, xb;
            if (!PixelSpan(sx0, std::nextafter(sx1, sx0), src.width(), xa, xb)) continue;
            float sum[3] = {0, 0, 0};
            float alpha = 0;
            int count = 0;
            for (int yy = ya; yy <= yb; ++yy) {
                for (int xx = xa; xx <= xb; ++xx) {
                    const size_t i = (static_cast<size_t>(yy) * src.width() + xx) * 4;
                    const float a = px[i + 3];
                    for (size_t c = 0; c < 3; ++c)
                        sum[c] += px[i + c] * a;
                    alpha += a;
                    ++count;
                }
            }
            // Without any alpha there is no colour to average, and the divisions below would be by
            // zero.
            if (alpha <= 0) continue;
            eng::Color32& out = m_stamp.pixels[static_cast<size_t>(y) * side + x];
            // An opaque pixel of 200 beside a clear one of 0 gives 200 x 255 / 255 = 200 and not
            // 100, while the alpha, averaged over both pixels, becomes 128.
            out.r = static_cast<std::uint8_t>(std::lround(sum[0] / alpha));
            out.g = static_cast<std::uint8_t>(std::lround(sum[1] / alpha));
            out.b = static_cast<std::uint8_t>(std::lround(sum[2] / alpha));
            out.a = static_cast<std::uint8_t>(std::lround(alpha / count));
        }
    }
}

}  // namespace game

/*
 * Cuts a polygon outline into convex pieces with a limited number of corners. ConvexSplit cleans
 * the outline, makes it counter-clockwise, clips it into triangles from several starting corners,
 * merges neighbours back into larger convex pieces and keeps the attempt with the fewest. Until
 * the last loop turns them into points, pieces are lists of corner indices. Outlines that are too
 * long, cross themselves or cannot be clipped are covered by a fan over their convex hull, with
 * the reason in the result's error.
 */
#include "engine/physics/ConvexSplit.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Ear clipping is quadratic and more; longer outlines use their hull.
constexpr size_t kMaxOutline = 256;
constexpr size_t kStarts = 8;
constexpr float kWeld = 1e-4f;
constexpr float kMinArea = 1e-8f;

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, 0 on a line. The points (0, 0), (1, 0), (0, 1) give 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

std::vector<Vec2> Clean(std::span<const Vec2> in) {
    std::vector<Vec2> p;
    for (Vec2 v : in) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (!p.empty() && Vec2::Distance(p.back(), v) <= kWeld) continue;
        p.push_back(v);
    }
    // An outline closed by repeating its first point would otherwise keep an edge without length.
    while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= kWeld)
        p.pop_back();
    // Drop collinear corners until none is left.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        // Erasing moves the next corner into slot i, which this pass then steps over, so passes
        // repeat until one removes nothing.
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2& a = p[(i + p.size() - 1) % p.size()];
            const Vec2& c = p[(i + 1) % p.size()];
            if (std::fabs(Cross(a, p[i], c)) <= kMinArea) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Touching counts as crossing too: an outline with a corner resting on a far edge goes to the
    // hull instead of being clipped.
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r, float cross) {
        return cross == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) ||
           onSegment(a, b, d, d4);
}

bool IsSimple(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a counter-clockwise triangle. Points on the border count as inside, so an ear is not
    // cut along another corner.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Triangles as corner indices, or empty when no ear could be found.
std::vector<std::vector<size_t>> EarClip(const std::vector<Vec2>& p) {
    std::vector<size_t> left(p.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<std::vector<size_t>> triangles;
    while (left.size() > 3) {
        size_t n = left.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            size_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            if (Cross(p[ia], p[ib], p[ic]) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k : left) {
                if (k == ia || k == ib || k == ic) continue;
                if (InTriangle(p[k], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // When no corner qualifies as an ear, the empty result makes ConvexSplit pass over this
        // starting corner.
        if (!clipped) return {};
    }
    // The last three corners are a triangle themselves: a square 0, 1, 2, 3 gives 3, 0, 1 and then
    // 1, 2, 3.
    triangles.push_back(left);
    return triangles;
}

bool ConvexCorners(const std::vector<size_t>& poly, const std::vector<Vec2>& p) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[poly[i]], b = p[poly[(i + 1) % n]], c = p[poly[(i + 2) % n]];
        // Straight corners (up to rounding) are fine.
        float tolerance = 1e-6f * Vec2::Distance(a, b) * Vec2::Distance(b, c);
        // The cross product grows with both edge lengths, so scaling the tolerance by them makes
        // it a limit on the turning angle.
        if (Cross(a, b, c) < -tolerance) return false;
    }
    return true;
}

// Joins `b` into `a` across their shared edge, if they share one.
bool MergeAcrossEdge(const std::vector<size_t>& a, const std::vector<size_t>& b,
                     std::vector<size_t>& merged) {
    for (size_t i = 0; i < a.size(); ++i) {
        size_t u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge reads u to v in one and v to u
            // in the other.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            // a from v round to u, then b's corners strictly between u and v.
            merged.clear();
            // Pieces 3, 0, 1 and 1, 2, 3 share the edge between 1 and 3: a gives 3, 0, 1, then b
            // adds 2, which makes 3, 0, 1, 2.
            for (size_t k = 0; k < a.size(); ++k)
                merged.push_back(a[(i + 1 + k) % a.size()]);
            for (size_t k = 2; k < b.size(); ++k)
                merged.push_back(b[(j + k) % b.size()]);
            return true;
        }
    }
    return false;
}

// Joins neighbouring pieces while the union stays convex and small enough.
std::vector<std::vector<size_t>> MergeConvex(std::vector<std::vector<size_t>> polys,
                                             const std::vector<Vec2>& p, int maxVertices) {
    std::vector<size_t> merged;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < polys.size() && !changed; ++i) {
            for (size_t j = i + 1; j < polys.size() && !changed; ++j) {
                // The two corners of the shared edge are in both pieces, so 4 and 4 corners join
                // to 6.
                if (polys[i].size() + polys[j].size() - 2 > static_cast<size_t>(maxVertices))
                    continue;
                if (!MergeAcrossEdge(polys[i], polys[j], merged) || !ConvexCorners(merged, p))
                    continue;
                polys[i] = merged;
                polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                // Ends both loops so that the search starts over, since the larger piece may now
                // join one that was already passed.
                changed = true;
            }
        }
    }
    return polys;
}

std::vector<std::vector<Vec2>> FanOfHull(std::span<const Vec2> points, int maxVertices) {
    std::vector<Vec2> hull = ConvexHull(points);
    std::vector<std::vector<Vec2>> pieces;
    if (hull.size() < 3) return pieces;
    // Neighbouring pieces share hull[0] and one further corner. With a limit of 8 and a hull of 10
    // corners the pieces are 0 to 7 and 0, 7, 8, 9. A limit below 3 would keep s from advancing,
    // so ConvexSplit raises it to 3 first.
    size_t step = static_cast<size_t>(maxVertices) - 1;
    for (size_t s = 1; s + 1 < hull.size(); s += step - 1) {
        std::vector<Vec2> piece{hull[0]};
        for (size_t k = s; k < hull.size() && k < s + step; ++k)
            piece.push_back(hull[k]);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

std::vector<Vec2> ConvexHull(std::span<const Vec2> points) {
    std::vector<Vec2> p(points.begin(), points.end());
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    // Monotone chain: the sorted points are walked left to right for the lower side, then back for
    // the upper one. Popping at a cross product of 0 as well drops points along a straight side.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The bound t keeps the upper side from popping corners of the finished lower side.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The walk back ends on the first point again, and that copy is cut off. Points that all lie
    // on one line leave only 2, which callers must treat as no hull.
    h.resize(k - 1);
    return h;
}

ConvexSplitResult ConvexSplit(std::span<const Vec2> outline, int maxVertices) {
    ConvexSplitResult result;
    maxVertices = std::max(maxVertices, 3);
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) {
        result.error = "fewer than 3 distinct points";
        return result;
    }
    if (p.size() > kMaxOutline) {
        result.error =
            "more than " + std::to_string(kMaxOutline) + " points; using their convex hull";
        result.pieces = FanOfHull(p, maxVertices);
        return result;
    }
    if (!IsSimple(p)) {
        result.error = "the outline crosses itself; using its convex hull";
        result.pieces = FanOfHull(p, maxVertices);
        return result;
    }
    float area = SignedArea(p);
    if (std::fabs(area) <= kMinArea) {
        result.error = "the points enclose no area";
        return result;
    }
    // Both the reflex test and InTriangle expect counter-clockwise corners.
    if (area < 0) std::reverse(p.begin(), p.end());

    // Clipping ears from different starting corners gives different pieces;
    // keep the fewest (a few starts suffice for the outlines of this game).
    std::vector<std::vector<size_t>> best;
    // More than 64 corners get a single start, as each start repeats the whole clipping and
    // merging.
    size_t starts = p.size() <= 64 ? std::min(p.size(), kStarts) : 1;
    for (size_t start = 0; start < starts; ++start) {
        std::vector<Vec2> rotated(p.begin() + static_cast<std::ptrdiff_t>(start), p.end());
        rotated.insert(rotated.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(start));
        auto polys = MergeConvex(EarClip(rotated), rotated, maxVertices);
        if (polys.empty() || (!best.empty() && polys.size() >= best.size())) continue;
        for (auto& poly : polys) {
            // Back from the rotated copy to p: with 5 corners and start 2, index 4 becomes 1.
            for (size_t& k : poly)
                k = (k + start) % p.size();
        }
        best = std::move(polys);
        // A single piece cannot be improved on by another start.
        if (best.size() == 1) break;
    }
    if (best.empty()) {
        result.error = "the outline could not be split; using its convex hull";
        result.pieces = FanOfHull(p, maxVertices);
        return result;
    }
    for (const auto& poly : best) {
        std::vector<Vec2> piece;
        for (size_t k : poly)
            piece.push_back(p[k]);
        result.pieces.push_back(std::move(piece));
    }
    return result;
}

}  // namespace eng

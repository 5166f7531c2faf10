#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace eng {

struct ConvexSplitResult {
    std::vector<std::vector<Vec2>> pieces;  // convex, counter-clockwise
    // Why the outline could not be used as given (empty when it could). When
    // it crosses itself or is very long, `pieces` cover its convex hull.
    std::string error;
};

// Splits a polygon outline (either winding, not closed by a repeated point)
// into convex pieces of at most `maxVertices` corners: ear clipping, then
// neighbouring pieces are merged while the union stays convex. Repeated and
// collinear points are dropped first. No pieces for fewer than three distinct
// points or no area.
ConvexSplitResult ConvexSplit(std::span<const Vec2> outline, int maxVertices);

// Counter-clockwise convex hull, without collinear points.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points);

}  // namespace eng

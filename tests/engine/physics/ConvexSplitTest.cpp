/*
 * Runs eng::ConvexSplit with a limit of 8 corners and checks properties of the result instead of
 * exact pieces, so a different but valid cut still passes. Good outlines must give convex,
 * counter-clockwise pieces whose areas add up to the outline's. Bad ones must give either their
 * hull or no pieces.
 */
#include "engine/physics/ConvexSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using eng::Vec2;

// Shoelace formula, signed: positive for counter-clockwise, negative for clockwise. The unit
// square sums to 0 + 1 + 1 + 0 = 2, halved to 1.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Takes the cross product of successive edges, wrapping at the end; a negative value is a right
// turn. The small tolerance admits straight corners and rounding.
bool ConvexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

std::vector<Vec2> Reversed(std::vector<Vec2> p) {
    return {p.rbegin(), p.rend()};
}

std::vector<Vec2> Circle(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        // Evaluated from the left, so the product is already floating point when divided by n and
        // no integer division occurs.
        float a = 2 * eng::kPi * i / n;
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

TEST(ConvexSplit, PiecesAreConvexSmallAndCoverTheOutline) {
    const std::vector<Vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> comb{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1},
                                 {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        // An upper bound, not an exact count. The comb needs 4 (a base and three teeth); a 12-gon
        // cut once shares 14 corners, such as 8 and 6.
        size_t maxPieces;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"L shape", l, 2},
        {"L shape clockwise", Reversed(l), 2},
        {"comb", comb, 4},
        {"12-gon (more than 8 corners)", Circle(12), 2},
        {"repeated and straight corners",
         {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         1},
    };
    for (const auto& c : cases) {
        auto r = eng::ConvexSplit(c.outline, 8);
        EXPECT_TRUE(r.error.empty()) << c.name << ": " << r.error;
        ASSERT_FALSE(r.pieces.empty()) << c.name;
        EXPECT_LE(r.pieces.size(), c.maxPieces) << c.name;
        float total = 0;
        for (const auto& piece : r.pieces) {
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_TRUE(ConvexCcw(piece)) << c.name;
            total += Area(piece);
        }
        // The clockwise L has area -3 while its pieces sum to +3, hence the absolute value. Gaps
        // or overlaps would shift the total.
        EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-4f) << c.name;
    }
}

TEST(ConvexSplit, UnusableOutlinesSayWhy) {
    auto bowTie = eng::ConvexSplit(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8);
    EXPECT_NE(bowTie.error.find("crosses itself"), std::string::npos);
    ASSERT_EQ(bowTie.pieces.size(), 1u);  // its hull, the square
    // The outline's own signed area is 0, as its two halves cancel, so the hull's 4 is written
    // out.
    EXPECT_NEAR(Area(bowTie.pieces[0]), 4, 1e-5f);

    auto line = eng::ConvexSplit(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, 8);
    EXPECT_TRUE(line.pieces.empty());
    EXPECT_FALSE(line.error.empty());
    auto two = eng::ConvexSplit(std::vector<Vec2>{{0, 0}, {1, 1}}, 8);
    EXPECT_TRUE(two.pieces.empty());
    auto nan = eng::ConvexSplit(std::vector<Vec2>{{0, 0}, {1, 0}, {NAN, 1}}, 8);
    EXPECT_TRUE(nan.pieces.empty());

    // A very long outline uses its hull, in pieces small enough.
    auto many = eng::ConvexSplit(Circle(400), 8);
    // An error does not mean there are no pieces: here the hull is still delivered. A circle is
    // its own hull, so the area must not change.
    EXPECT_FALSE(many.error.empty());
    float total = 0;
    for (const auto& piece : many.pieces) {
        EXPECT_LE(piece.size(), 8u);
        total += Area(piece);
    }
    EXPECT_NEAR(total, Area(Circle(400)), 1e-3f);
}

}  // namespace

/*
 * Checks that the curves from C_Variable::f_GetCurve meet their keys, hold the end values outside
 * them and stay in range between them.
 */
#include "game/core/C_Variable.h"

#include <gtest/gtest.h>

namespace {

using game::C_Variable;

TEST(C_Variable, CurvesPassThroughTheirKeysAndHoldOutside) {
    struct Case {
        eng::Curve curve;
        std::vector<std::pair<float, float>> points;  // (time, value) that must hold exactly
    };
    // The short form goes from the first value at time 0 to the second at time 1. The long form
    // takes start, middle, end and the middle's time: (0, 1.1f, 1, 0.8f) reaches 1.1 at 0.8 and
    // settles at 1.
    const Case cases[] = {
        {C_Variable::f_GetCurve(0, 1), {{0, 0}, {1, 1}, {-0.5f, 0}, {1.125f, 1}, {7, 1}}},
        {C_Variable::f_GetCurve(1, 0), {{0, 1}, {1, 0}, {1.2f, 0}}},
        {C_Variable::f_GetCurve(0, 1.1f, 1, 0.8f), {{0, 0}, {0.8f, 1.1f}, {1, 1}, {1.05f, 1}}},
        {C_Variable::f_GetCurve(1, 0.9f, 1, 0.5f), {{0, 1}, {0.5f, 0.9f}, {1, 1}, {-1, 1}}},
        {C_Variable::f_GetCurve(0, 0.15f, 0, 0.5f), {{0, 0}, {0.5f, 0.15f}, {1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        for (const auto& [time, value] : c.points) {
            EXPECT_FLOAT_EQ(c.curve.Evaluate(time), value) << "at " << time;
        }
    }
    // Between the keys it eases without leaving their range.
    eng::Curve popIn = C_Variable::f_GetCurve(0, 1.1f, 1, 0.8f);
    for (float t = 0; t <= 1; t += 0.05f) {
        EXPECT_GE(popIn.Evaluate(t), 0);
        EXPECT_LE(popIn.Evaluate(t), 1.1f);
    }
    // Time 0.9 lies between the keys 1.1 and 1, so the overshoot must still show.
    EXPECT_GT(popIn.Evaluate(0.9f), 1);
    // The last curve built is kept.
    EXPECT_FLOAT_EQ(C_Variable::ac_curve.Evaluate(0.8f), 1.1f);
}

}  // namespace

/*
 * Checks TRate, which keeps the values of the last readable rate reply in static storage until the
 * engine ends. Kept gathers them in the order of the reply's keys N, Q and R.
 */
#include "service/net/TRate.h"

#include "service/net/ReplyFixture.h"

#include <gtest/gtest.h>

#include <array>

using service::TRate;

namespace {

using TRateTest = net_testing::ReplyFixture;

std::array<int, 3> Kept() {
    return {TRate::_RATE_APP_TIME_SHOW_NEXT(), TRate::_QID(), TRate::_MIN_COUNT_STAR_FOR_SHOW()};
}

TEST_F(TRateTest, KeepsTheLastReplyWithAtLeastTwoStars) {
    EXPECT_EQ(Kept(), (std::array{-1, -1, -1}));
    // Each reply replaces all three values, so a missing N or Q goes back to -1 and does not keep
    // the 100 or 3 from before. R becomes 2 when it is missing, 0 or negative, while 1 stays 1.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {R"({"N":100,"Q":3,"R":4})", {100, 3, 4}},
        {R"({"N":100,"Q":3,"R":0})", {100, 3, 2}},
        {R"({"R":-4})", {-1, -1, 2}},
        {R"({"R":1,"extra":[1]})", {-1, -1, 1}},
        {"{}", {-1, -1, 2}},
    };
    for (const auto& [text, kept] : cases) {
        TRate::Parse(text, {});
        EXPECT_EQ(Kept(), kept) << text;
    }
    EXPECT_TRUE(reports.errors.empty());
    // A readable reply is logged too, at error level, without adding to the error reports.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, R"(--->> TRate: Parse: _json = {"R":-4})"));
}

TEST_F(TRateTest, UnreadableRepliesAreReportedAndKeepTheLastValues) {
    TRate::Parse(R"({"N":5,"Q":6,"R":3})", {});
    for (const char* text : {"", "nope", R"({"Q":"6"})", R"({"R":3000000000})"})
        TRate::Parse(text, {});
    // 3000000000 does not fit a 32-bit int and makes the reply unreadable, so even the last text
    // changes nothing.
    EXPECT_EQ(Kept(), (std::array{5, 6, 3}));
    ASSERT_EQ(reports.errors.size(), 4u);
    EXPECT_EQ(reports.errors[2][0] + reports.errors[2][1] + reports.errors[2][2], "TRateParse401");
}

TEST(TRate, ValuesEndWithTheEngine) {
    {
        testing_support::TestEngine engine;
        TRate::Parse(R"({"Q":9})", {});
        EXPECT_EQ(TRate::_QID(), 9);
    }
    EXPECT_EQ(Kept(), (std::array{-1, -1, -1}));
}

}  // namespace

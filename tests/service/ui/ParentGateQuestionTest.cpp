/*
 * Runs the question generator on seeded random sources and checks rules that every question must
 * keep, rather than fixed outputs. One test covers the sum, the addends and the button digits for
 * several button counts, the other the place of the sum among the buttons. The seeds are fixed, so
 * a failure can be repeated.
 */
#include "service/ui/ParentGateQuestion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using service::ParentGateQuestion;

// Over many seeds and button counts: the sum is 5 to 9, the addends differ
// and add up, the buttons show distinct digits with exactly one the sum.
TEST(ParentGateQuestion, EveryQuestionHasOneRightButtonAmongDistinctDigits) {
    struct Case {
        int buttons;
        size_t expected;
    };
    // Only ten distinct digits exist, so twelve buttons still get ten numbers. Zero buttons get
    // none.
    for (const Case c : {Case{1, 1}, Case{4, 4}, Case{10, 10}, Case{12, 10}, Case{0, 0}}) {
        std::set<int> sums;
        bool sawZeroAndSix = false;
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            eng::Random random(seed);
            const ParentGateQuestion q = ParentGateQuestion::Make(random, c.buttons);
            SCOPED_TRACE(::testing::Message() << "buttons " << c.buttons << " seed " << seed);
            ASSERT_GE(q.answer, 5);
            ASSERT_LE(q.answer, 9);
            ASSERT_GE(q.first, 0);
            ASSERT_GE(q.second, 0);
            ASSERT_EQ(q.first + q.second, q.answer);
            // Rules out doubles: 6 may be 0 + 6 or 2 + 4, but not 3 + 3.
            ASSERT_NE(q.first, q.second);
            ASSERT_EQ(q.numbers.size(), c.expected);
            const std::set<int> distinct(q.numbers.begin(), q.numbers.end());
            ASSERT_EQ(distinct.size(), q.numbers.size());
            ASSERT_TRUE(std::all_of(q.numbers.begin(), q.numbers.end(),
                                    [](int n) { return n >= 0 && n <= 9; }));
            // With no buttons there is no place for the sum.
            if (c.expected > 0)
                ASSERT_EQ(std::count(q.numbers.begin(), q.numbers.end(), q.answer), 1);
            sums.insert(q.answer);
            sawZeroAndSix |= q.answer == 6 && q.first == 0;
        }
        // The range checks above only set bounds; this shows that each sum in the range really
        // occurs.
        EXPECT_EQ(sums, (std::set<int>{5, 6, 7, 8, 9}));
        EXPECT_TRUE(sawZeroAndSix);
    }
}

// The right button moves: over many questions it lands on every place.
TEST(ParentGateQuestion, TheSumTakesEveryPlace) {
    std::set<long> places;
    eng::Random random(7);
    for (int i = 0; i < 400; ++i) {
        const ParentGateQuestion q = ParentGateQuestion::Make(random, 4);
        // If the sum were missing, find would return the end and add place 4, which fails the
        // comparison below.
        places.insert(std::find(q.numbers.begin(), q.numbers.end(), q.answer) - q.numbers.begin());
    }
    EXPECT_EQ(places, (std::set<long>{0, 1, 2, 3}));
}

}  // namespace

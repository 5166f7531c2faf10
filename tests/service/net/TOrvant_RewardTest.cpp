/*
 * Passes reward replies to TOrvant_Reward::Parse, which returns nothing, so the outcome is read
 * from the store, its availability check and the recorded error reports.
 */
#include "service/net/TOrvant_Reward.h"

#include "service/net/ReplyFixture.h"

#include <gtest/gtest.h>

#include <climits>

using service::TOrvant_Reward;

namespace {

using TOrvant_RewardTest = net_testing::ReplyFixture;

TEST_F(TOrvant_RewardTest, TheRewardReplySetsTheLimitsTheChecksUse) {
    TOrvant_Reward::Parse(R"({"I":false,"D":3,"S":2,"N":1700000060})");
    EXPECT_EQ(Snapshot().nextShow, 1'700'000'060);
    // N is the last moment at which the reward is available: at 1700000060 the check passes, one
    // later it fails.
    now = 1'700'000'060;
    EXPECT_TRUE(store()._isRewardAvailable());
    now = 1'700'000'061;
    EXPECT_FALSE(store()._isRewardAvailable());

    // A time past the 32-bit range is kept clamped, not wrapped.
    TOrvant_Reward::Parse(R"({"D":-1,"S":0,"N":99999999999})");
    EXPECT_EQ(Snapshot().nextShow, INT_MAX);
    // The clock still stands at 1700000061, past the old N, so it is the new reply that makes the
    // reward available again.
    EXPECT_TRUE(store()._isRewardAvailable());
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(TOrvant_RewardTest, IgnoredOrUnreadableRepliesChangeNothing) {
    StoreKnownValues();
    const Stored before = Snapshot();
    TOrvant_Reward::Parse(R"({"I":true,"D":0,"S":0,"N":0})");
    EXPECT_TRUE(reports.errors.empty());
    for (const char* text : {"", "[1]", R"({"D":"3"})", R"({"N":1.5})", R"({"I":null,"S":1e10})"})
        TOrvant_Reward::Parse(text);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(reports.errors.size(), 5u);
    for (const auto& r : reports.errors) {
        EXPECT_EQ(r[0], "TOrvant_Reward");
        EXPECT_EQ(r[1], "Parse");
        EXPECT_EQ(r[2], "401");
        EXPECT_FALSE(r[3].empty());
    }
}

}  // namespace

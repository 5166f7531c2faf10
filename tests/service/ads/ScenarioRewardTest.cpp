#include "AdsFixture.h"
#include "service/core/dbLocal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RewardTest : public ads_testing::AdsFixture {
public:
    void SetUp() override {
        AdsFixture::SetUp();
        // No daily limit (the canned init reply's reward data would allow
        // none).
        service::dbLocal::_this()->SetRewardData(-1, 0, 0);
    }
    void Ask(bool ignore) {
        auto done = [this](bool finished, const std::string& key, const std::string& value) {
            answers.push_back(std::string(finished ? "true " : "false ") + key + "=" + value);
        };
        if (ignore) {
            ads().RewardShowIgnore(done, "coins", "50");
        } else {
            ads().RewardShow(done, "coins", "50");
        }
    }
    // The server's daily limit reached: no reward until tomorrow.
    static void LimitReached() {
        service::dbLocal::_this()->SetRewardData(3, 3, 0);
        ASSERT_FALSE(service::dbLocal::_this()->_isRewardAvailable());
    }
    std::vector<std::string> answers;
};

// The ad closed after the reward answers true (and the reward event went
// out with the rule's network and price), closed before it false; the
// caller's key and value come back unchanged; each request once.
TEST_F(RewardTest, ClosedAfterTheRewardIsTrueBeforeItFalse) {
    Loaded(Reward());
    Ask(false);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"unit 3: Show()"});
    EXPECT_TRUE(answers.empty());
    Showing(Reward());
    Rewarded(Reward());
    Closed(Reward());
    EXPECT_EQ(answers, std::vector<std::string>{"true coins=50"});
    ASSERT_TRUE(WaitRequests(kReward, 1));
    auto reward = server.RequestsTo(kReward)[0];
    EXPECT_EQ(reward.Field("AdNetworkId"), "3");
    EXPECT_EQ(reward.Field("RewardIgnore"), "0");

    Destroyed(Reward());
    Loaded(Reward());
    Ask(false);
    Showing(Reward());
    Closed(Reward());
    EXPECT_EQ(answers, (std::vector<std::string>{"true coins=50", "false coins=50"}));
    EXPECT_EQ(server.CountTo(kReward), 1);
}

// With the daily limit reached a plain request is refused at once without a
// show; one that ignores the limit shows and says so in its event. A
// request while one is under way is answered false at once and the first
// keeps its callback.
TEST_F(RewardTest, TheDailyLimitIgnoreAndASecondRequest) {
    Loaded(Reward());
    LimitReached();
    Ask(false);
    EXPECT_EQ(answers, std::vector<std::string>{"false coins=50"});
    EXPECT_TRUE(TakeCalls().empty());

    Ask(true);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"unit 3: Show()"});
    Ask(true);
    EXPECT_EQ(answers, (std::vector<std::string>{"false coins=50", "false coins=50"}));
    Showing(Reward());
    Rewarded(Reward());
    Closed(Reward());
    EXPECT_EQ(answers.back(), "true coins=50");
    EXPECT_EQ(answers.size(), 3u);
    ASSERT_TRUE(WaitRequests(kReward, 1));
    EXPECT_EQ(server.RequestsTo(kReward)[0].Field("RewardIgnore"), "1");
    EXPECT_EQ(Blockers(), 0);
}

// Nothing loaded: false at once.
TEST_F(RewardTest, NothingReadyIsFalseAtOnce) {
    EXPECT_EQ(ads().RewardIsReady(), service::EAdUnitStatus::_LOADING);
    Ask(false);
    EXPECT_EQ(answers, std::vector<std::string>{"false coins=50"});
    EXPECT_EQ(Blockers(), 0);
    EXPECT_FALSE(service::ScenarioReward::_this()->_isPending());
}

}  // namespace

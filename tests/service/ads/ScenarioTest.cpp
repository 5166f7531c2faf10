#include "AdsFixture.h"
#include "service/ads/Orvant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devserver::FaultKind;
using service::EAdUnitType;

class ScenarioTest : public ads_testing::AdsFixture {
public:
    service::ScenarioInterstitial& inter() { return *service::ScenarioInterstitial::_this(); }
    size_t Rules() { return inter()._listRules()->size(); }
    // The loaded interstitial is shown and closed.
    void ShowOne() {
        Loaded(Inter());
        ads().InterstitialShow(nullptr, nullptr);
        Showing(Inter());
        Closed(Inter());
        Destroyed(Inter());
    }
};

// Rules from a scenario reply are walked from the head: a rule with limit 2
// and value 1 serves one more showing; an unlimited rule whose network fails
// at every price down to its lowest is dropped after the attempt at that
// price; an unlimited rule that shows stays.
TEST_F(ScenarioTest, RulesFromAReplyAreWalkedFromTheHead) {
    // The canned rule and the stored queue's fail: the list is empty and the
    // unit free when the reply comes.
    Failed(Inter());
    Failed(Inter());
    service::Orvant::_this()->OnScenarioGet(
        EAdUnitType::_INTERSTITIAL,
        R"({"Q":[{"A":1,"R":[{"U":1,"A":3,"L":2,"V":1,"S":3,"P":2},)"
        R"({"U":2,"A":4,"L":-1,"V":0,"S":3,"P":0},{"U":3,"A":3,"L":-1,"V":0,"S":3,"P":1}]}]})",
        false);
    Frame();
    ASSERT_EQ(Rules(), 3u);
    ShowOne();
    EXPECT_EQ(Rules(), 2u) << "limit 2, value 1: one showing used it up";
    service::ScriptedAdUnit& facebook = Inter();
    ASSERT_EQ(facebook.network(), service::EAdNetworkType::_FACEBOOK);
    Failed(facebook);
    Failed(facebook);
    EXPECT_EQ(Rules(), 2u) << "still trying its lower prices";
    Failed(facebook);
    EXPECT_EQ(Rules(), 1u);
    ShowOne();
    ShowOne();
    EXPECT_EQ(Rules(), 1u) << "unlimited: kept however often it shows";
    std::vector<std::string> loads;
    for (const std::string& call : plugin().Calls())
        if (call.find(": Load(") != std::string::npos) loads.push_back(call);
    // AdMob failed twice at the high price before the reply: for 37 s that
    // price is refused without asking the network, and the last rule loads
    // at its lowest, medium.
    EXPECT_EQ(loads,
              (std::vector<std::string>{
                  "unit 2: Load(admob-inter-high,2)", "unit 2: Load(admob-inter-high,2)",
                  "unit 4: Load(fb-inter-high,2)", "unit 4: Load(fb-inter-medium,1)",
                  "unit 4: Load(fb-inter-low,0)", "unit 2: Load(admob-inter-medium,1)",
                  "unit 2: Load(admob-inter-medium,1)", "unit 2: Load(admob-inter-medium,1)"}));
}

// An empty list in frame time: within 34 s of the scenario's creation the
// stored fallback queue (at most once a second), then a wait, and from 35 s
// the server, with the queue reset.
TEST_F(ScenarioTest, AnEmptyListUsesTheStoredQueueThenTheServer) {
    Failed(Inter());  // the canned rule fails at its one price
    EXPECT_EQ(plugin().Calls().back(), "unit 2: Load(admob-inter-high,2)")
        << "the stored queue's rule loads at once";
    EXPECT_FALSE(inter()._isWaitingNextScenario());
    Failed(Inter());  // and fails within the same second
    EXPECT_TRUE(inter()._isWaitingNextScenario());
    plugin().ClearCalls();
    Play(33.5);
    EXPECT_EQ(server.CountTo(kGs), 0);
    EXPECT_TRUE(plugin().Calls().empty());
    Play(1.5);
    ASSERT_TRUE(WaitRequests(kGs, 1));
    auto gs = server.RequestsTo(kGs)[0];
    EXPECT_EQ(gs.Field("AdTypeId"), "1");
    EXPECT_EQ(gs.Field("ResetQueue"), "1");
    // The reply's rule (lowest price 1) loads.
    ASSERT_TRUE(PumpUntil([&] { return !plugin().Calls().empty(); }));
    EXPECT_EQ(plugin().Calls().back(), "unit 2: Load(admob-inter-high,2)");
    EXPECT_EQ(Rules(), 1u);
    EXPECT_EQ(inter()._listRules()->front()->GetRuleId(), 22);
}

// The first init request and its reserve download fail.
class ScenarioInitTest : public ScenarioTest {
public:
    void BeforeStart() override {
        server.AddFault({kInit, FaultKind::Status500, 1, 1, 0, {}});
        server.AddFault({kReserve, FaultKind::Status500, 1, 1, 0, {}});
    }
};

// Before the first good init reply an empty list asks with an init request
// of its own ad type (no type list); after it, with scenario requests.
TEST_F(ScenarioInitTest, InitUntilTheFirstGoodInitReplyThenScenarioRequests) {
    ASSERT_FALSE(service::Orvant::_this()->_isInitDone());
    // Rules of some other origin, which fail, as does the stored queue.
    service::Orvant::_this()->OnScenarioGet(
        EAdUnitType::_INTERSTITIAL,
        R"({"Q":[{"A":1,"R":[{"U":5,"A":3,"L":-1,"V":0,"S":3,"P":2}]}]})", false);
    Frame();
    Failed(Inter());
    Failed(Inter());
    Play(35.5);
    ASSERT_TRUE(WaitRequests(kInit, 2));
    auto init = server.RequestsTo(kInit)[1];
    EXPECT_EQ(init.Field("AdTypeId"), "1");
    EXPECT_EQ(init.Field("AdTypeList"), "");
    EXPECT_EQ(init.Field("ResetQueue"), "1");
    ASSERT_TRUE(PumpUntil([] { return service::Orvant::_this()->_isInitDone(); }));
    Frame();
    // The canned init reply's interstitial rule; when it has failed and the
    // stored one too, the next ask is a scenario request.
    Failed(Inter());
    Failed(Inter());
    Play(35.5);
    ASSERT_TRUE(WaitRequests(kGs, 1));
    EXPECT_EQ(server.CountTo(kInit), 2);
}

}  // namespace

/*
 * Feeds scenario replies to Orvant as JSON text and checks which rule lists reach the scenarios,
 * which networks get initialised and what is logged. The first tests call the static rule maker
 * directly with one queue and the settings' switches; the later ones go through OnScenarioGet,
 * OnInit and OnRewardData on the shared instance. The fixture plugs recorders into that instance:
 * a Taker each for banner, interstitial and reward, a list of initialised networks and a counter
 * for the end of the start-up. The recorders add up over a test, so later expectations depend on
 * the calls before them.
 */
#include "service/ads/Orvant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/DizoRiz.h"
#include "service/core/dbLocal.h"
#include "service/net/ReplyJson.h"
#include "service/net/TOrvant_Scenario.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using service::ARule;
using service::EAdNetworkType;
using service::EAdUnitPrice;
using service::EAdUnitType;
using service::Orvant;
using service::RuleList;

// A scenario that keeps what it is handed.
struct Taker : service::IScenarioRules {
    // One entry per hand-over, so its size tells how often the scenario was updated, not how many
    // rules it got.
    std::vector<RuleList> taken;
    int starts = 0;
    service::DL_OnZeloDone SetScenario(RuleList rules) override {
        taken.push_back(std::move(rules));
        // Counts only when the callback is run, which keeps handing over rules apart from
        // starting. The callback holds this object's address, so the Taker must stay in place as
        // long as it can be called.
        return [this] { ++starts; };
    }
};

class OrvantTest : public ::testing::Test {
protected:
    OrvantTest() {
        ads = e->CreateObject("ZeloCenter")->AddComponent<service::DizoRiz>();
        ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
        // Network 5 is not switched on here, and the table's row for it relies on that to expect
        // no rule.
        ads->m_isCrossPromotion = ads->m_isAdmob = ads->m_isFacebook = true;
        ads->Init();
        service::dbLocal::Create();
        Orvant::Create([this] { ++done; });
        orvant().SetNetworkInit([this](EAdNetworkType::E n) { inits.push_back(n); });
        // Indexing the map creates the Taker in place, and std::map keeps its elements at fixed
        // addresses, so the pointers stay good as further types are added.
        for (auto type : {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD})
            orvant().SetScenario(type, &takers[type]);
    }
    Orvant& orvant() { return *Orvant::_this(); }
    static service::TQueue Queue(const std::string& json) {
        service::TQueue q;
        std::string error;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a text that fails to
        // parse marks the test as failed and the queue is returned all the same.
        EXPECT_TRUE(service::ReplyJson::ReadText(json, q, error)) << error;
        return q;
    }

    // Declared first, so the engine exists before the constructor creates objects in it and is
    // destroyed after the other members.
    testing_support::TestEngine e;
    service::DizoRiz* ads = nullptr;
    int done = 0;
    std::vector<EAdNetworkType::E> inits;
    std::map<EAdUnitType::E, Taker> takers;
};

// One queue's items against the settings' switches.
TEST_F(OrvantTest, RulesOfAQueue) {
    struct Case {
        const char* what;
        const char* queue;
        std::vector<int> networks;  // of the rules made, in order
    };
    // Two rows are picked by index further down, 7 for the two network rules and 8 for the
    // creatives, so a new row belongs at the end.
    const Case cases[] = {
        {"limit 0 gives no rule", R"({"A":0,"R":[{"U":1,"A":3,"L":0,"P":2}]})", {}},
        {"a switched-off network", R"({"A":0,"R":[{"U":1,"A":5,"L":-1,"P":2}]})", {}},
        {"game offers", R"({"A":0,"R":[{"U":1,"A":9,"L":-1,"P":2}]})", {}},
        {"no known network", R"({"A":0,"R":[{"U":1,"A":12,"L":-1,"P":2}]})", {}},
        {"price above the three levels", R"({"A":0,"R":[{"U":1,"A":3,"L":-1,"P":3}]})", {}},
        {"price below them", R"({"A":0,"R":[{"U":1,"A":3,"L":-1,"P":-1}]})", {}},
        {"a game-top queue", R"({"A":3,"R":[{"U":1,"A":3,"L":-1,"P":2}]})", {}},
        {"kept in order",
         R"({"A":1,"R":[{"U":1,"A":4,"L":2,"P":0},{"U":2,"A":3,"L":-1,"P":1}]})",
         {4, 3}},
        {"three creatives",
         R"({"A":0,"R":[{"U":7,"A":0,"L":5,"S":20,"P":0,
            "B":[{"Y":"a","I":"i.png"},{"Y":"b"},{"Y":"c"}]}]})",
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuleList rules = Orvant::CreateRulesInScenario(Queue(c.queue), *ads);
        std::vector<int> networks;
        for (const auto& r : rules)
            networks.push_back(r->GetAdNetworkType());
        EXPECT_EQ(networks, c.networks);
    }
    // The creatives: one rule each, the item's id and show time, shown once
    // at the high price.
    RuleList cross = Orvant::CreateRulesInScenario(Queue(cases[8].queue), *ads);
    // Stops the test on a wrong size, because elements 0 and 2 are read below.
    ASSERT_EQ(cross.size(), 3u);
    for (const auto& r : cross) {
        EXPECT_EQ(r->GetRuleId(), 7);
        EXPECT_EQ(r->GetShowTime(), 20);
        // The item says L 5 and P 0, but its creatives follow neither: each gets limit 1 and the
        // high price, while P 0 on the network rule below gives the low one.
        EXPECT_EQ(r->GetCountShowingLimit(), 1);
        EXPECT_EQ(r->GetCountShowingValue(), 0);
        EXPECT_EQ(r->GetAdUnitPrice(), EAdUnitPrice::_HIGH);
        ASSERT_NE(r->GetRuleCrossData(), nullptr);
    }
    EXPECT_EQ(cross[0]->GetRuleCrossData()->_zeloAdId(), "a");
    EXPECT_EQ(cross[0]->GetRuleCrossData()->_urlIcon(), "i.png");
    EXPECT_EQ(cross[2]->GetRuleCrossData()->_zeloAdId(), "c");
    // Cross promotion switched off: the creatives go too.
    ads->m_isCrossPromotion = false;
    // The same queue gave three rules just before, so the switch counts at the time of the call.
    EXPECT_TRUE(Orvant::CreateRulesInScenario(Queue(cases[8].queue), *ads).empty());

    // Cross promotion is still off here, which does not touch the rules of networks 4 and 3.
    RuleList other = Orvant::CreateRulesInScenario(Queue(cases[7].queue), *ads);
    EXPECT_EQ(other[0]->GetRuleId(), 1);
    EXPECT_EQ(other[0]->GetAdUnitPrice(), EAdUnitPrice::_LOW);
    EXPECT_EQ(other[0]->GetCountShowingLimit(), 2);
    EXPECT_EQ(other[0]->GetRuleCrossData(), nullptr);
    EXPECT_TRUE(other[0]->IsHaveSomethingToShow());
    // With a limit of 2, a count of 2 uses the rule up; at 0 it still had something to show.
    other[0]->SetCountShowingValue(2);
    EXPECT_FALSE(other[0]->IsHaveSomethingToShow());
}

TEST_F(OrvantTest, ABadPriceIsLoggedAndTheOtherRulesStay) {
    eng::LogCapture log;
    RuleList rules = Orvant::CreateRulesInScenario(
        Queue(R"({"A":0,"R":[{"U":5,"A":3,"L":-1,"P":7},{"U":6,"A":4,"L":-1,"P":2}]})"), *ads);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->GetRuleId(), 6);
    // The message is built from the item's U (5), the queue's A (0) and the item's P (7), so the
    // bad entry can be found in the reply.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "rule 5 of ad type 0 has price level P = 7"));
}

// AdMob in the banner and the reward queue is initialised once; every type
// gets its rules, each scenario starts after all have them; the end of the
// start-up is signalled by the first update only.
TEST_F(OrvantTest, ANetworkInTwoQueuesIsInitialisedOnceAndEveryTypeGetsItsRules) {
    orvant().OnScenarioGet(EAdUnitType::_ALL, R"({"Q":[
        {"A":0,"R":[{"U":1,"A":3,"L":-1,"S":30,"P":2}]},
        {"A":2,"R":[{"U":2,"A":3,"L":-1,"S":30,"P":1},{"U":3,"A":4,"L":-1,"S":30,"P":0}]}]})",
                           false);
    // Queue order decides: the banner queue brings AdMob, the reward queue repeats it and then
    // adds Facebook.
    EXPECT_EQ(inits,
              (std::vector<EAdNetworkType::E>{EAdNetworkType::_ADMOB, EAdNetworkType::_FACEBOOK}));
    EXPECT_EQ(done, 1);
    ASSERT_EQ(takers[EAdUnitType::_BANNER].taken.size(), 1u);
    ASSERT_EQ(takers[EAdUnitType::_REWARD].taken.size(), 1u);
    EXPECT_EQ(takers[EAdUnitType::_REWARD].taken[0].size(), 2u);
    EXPECT_TRUE(takers[EAdUnitType::_INTERSTITIAL].taken.empty());
    EXPECT_EQ(takers[EAdUnitType::_BANNER].starts, 1);
    // Rules wait in this map until they are handed over, so it is empty once both types have
    // theirs.
    EXPECT_TRUE(orvant().md_scenarioRulesAdType().empty());

    // This item has neither S nor P and still makes a rule, as the second hand-over shows. AdMob
    // is known already, so the list of networks stays at two.
    orvant().OnScenarioGet(EAdUnitType::_BANNER, R"({"Q":[{"A":0,"R":[{"U":4,"A":3,"L":-1}]}]})",
                           false);
    EXPECT_EQ(inits.size(), 2u);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(takers[EAdUnitType::_BANNER].taken.size(), 2u);
}

// An interstitial reply that also carries a banner queue updates only the
// interstitial; the banner queue's network is still initialised. A second
// queue for one type is ignored (the first wins).
TEST_F(OrvantTest, AnInterstitialReplyUpdatesOnlyTheInterstitial) {
    orvant().OnScenarioGet(EAdUnitType::_INTERSTITIAL, R"({"Q":[
        {"A":0,"R":[{"U":1,"A":4,"L":-1,"S":30,"P":2}]},
        {"A":1,"R":[{"U":2,"A":3,"L":-1,"S":3,"P":2}]},
        {"A":1,"R":[{"U":9,"A":3,"L":-1,"S":3,"P":2}]}]})",
                           false);
    EXPECT_EQ(inits,
              (std::vector<EAdNetworkType::E>{EAdNetworkType::_FACEBOOK, EAdNetworkType::_ADMOB}));
    ASSERT_EQ(takers[EAdUnitType::_INTERSTITIAL].taken.size(), 1u);
    // Rule 2 comes from the first interstitial queue; rule 9 would mean that the second one had
    // replaced it.
    EXPECT_EQ(takers[EAdUnitType::_INTERSTITIAL].taken[0][0]->GetRuleId(), 2);
    EXPECT_TRUE(takers[EAdUnitType::_BANNER].taken.empty());
    // The banner's rules were made but stay in the map, because the reply was asked for another
    // type.
    EXPECT_EQ(orvant().md_scenarioRulesAdType().count(EAdUnitType::_BANNER), 1u);
}

// A queue whose rules all vanish leaves the type's scenario as it was.
TEST_F(OrvantTest, AQueueWithNoRuleLeftHandsNothing) {
    orvant().OnScenarioGet(EAdUnitType::_BANNER,
                           R"({"Q":[{"A":0,"R":[{"U":1,"A":3,"L":0},{"U":2,"A":9,"L":-1}]}]})",
                           false);
    EXPECT_TRUE(takers[EAdUnitType::_BANNER].taken.empty());
    // Networks are initialised for rules that were made, not for items in the reply: limit 0 drops
    // the first item and network 9 the second. The start-up still ends.
    EXPECT_TRUE(inits.empty());
    EXPECT_EQ(done, 1);
}

// A broken reply for the interstitial falls back to its stored queue; the
// first request (_SELECT) has none; a stored queue that cannot be read gives
// that type no rules and nothing escapes.
TEST_F(OrvantTest, BrokenRepliesFallBackToTheStoredQueues) {
    orvant().OnInit(EAdUnitType::_SELECT, "");
    EXPECT_EQ(done, 1);
    // The end of the start-up is signalled although no scenario arrived, so the signal and this
    // flag must not be taken for the same thing.
    EXPECT_FALSE(orvant()._isInitDone());
    EXPECT_TRUE(orvant().md_scenarioRulesAdType().empty());
    EXPECT_TRUE(inits.empty());

    orvant().OnScenarioGet(EAdUnitType::_INTERSTITIAL, "{broken", false);
    ASSERT_EQ(takers[EAdUnitType::_INTERSTITIAL].taken.size(), 1u);
    // Refers into the vector that the _ALL call below appends to, so it must not be read after
    // that call.
    const auto& stored = takers[EAdUnitType::_INTERSTITIAL].taken[0];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->GetAdNetworkType(), EAdNetworkType::_ADMOB);
    EXPECT_EQ(stored[0]->GetShowTime(), 3);

    eng::LogCapture log;
    // One key holds cut-off JSON and the other is gone, which covers both ways a stored queue can
    // be unusable. The interstitial's stored queue is left alone and must still be handed over a
    // second time.
    e->prefs().SetString("mk_scenarioRules_Reward", "{\"A\":2,\"R\":[");
    e->prefs().DeleteKey("mk_scenarioRules_Banner");
    orvant().OnScenarioGet(EAdUnitType::_ALL, "", true);
    EXPECT_EQ(takers[EAdUnitType::_REWARD].taken.size(), 0u);
    EXPECT_EQ(takers[EAdUnitType::_BANNER].taken.size(), 0u);
    EXPECT_EQ(takers[EAdUnitType::_INTERSTITIAL].taken.size(), 2u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "stored Reward queue cannot be read"));
}

TEST_F(OrvantTest, AnEmptyRewardReplyIsReported) {
    eng::LogCapture log;
    orvant().OnRewardData("", {});
    EXPECT_TRUE(log.Contains("Orvant: OnRewardData: 403: _json.Length = 0"));
    // Starts from a value other than the reply's D, so that reading 4 afterwards proves the reply
    // was stored.
    e->prefs().SetInt("mk_rewardCountPerDayMax", 9);
    orvant().OnRewardData(R"({"I":false,"D":4,"S":1,"N":0})", {});
    EXPECT_EQ(e->prefs().GetInt("mk_rewardCountPerDayMax", 0), 4);
}

}  // namespace

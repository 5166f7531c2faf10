/*
 * Drives banner, interstitial and reward units of the plugin networks, with the test playing the
 * network. A Load or Show on a unit becomes a call on its scripted plugin unit; the test then
 * fires an answer, which waits in a queue until the next engine step delivers it. Its effects are
 * read in three places: the unit's status, the steps recorded by the fake scenario behind the
 * loader, and the events that reached the server. An answer therefore has to be followed by a step
 * before anything is checked.
 */
#include "service/ads/ExampleBanner.h"
#include "service/ads/ExampleInterstitial.h"
#include "service/ads/ExampleReward.h"

#include "AdUnitFixture.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/ads/ThreadTimer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ads_testing::AdUnitFixture;
using ads_testing::Calls;
using service::EAdNetworkType;
using service::EAdUnitStatus;
using service::ExampleBanner;
using service::ExampleInterstitial;
using service::ExampleReward;
using service::FireOn;

// The plugin reports a failed load and a failed show through the same callback, so the code passed
// with it has to tell the two apart. This one is used for loads, the next for shows.
constexpr int kNoFill = service::EAdUnitLoadFailed::_ERROR_CODE_NO_FILL;
constexpr int kShowError = service::EAdUnitLoadFailed::_ERROR_SHOW_ERROR;

class ExampleAdUnitTest : public AdUnitFixture {
protected:
    // Answers the plugin's last unit from its thread; nothing changes until
    // the main thread's queue is drained by the next frame.
    void Answer(bool fill) {
        // The newest unit is the one answered, so a test that makes several units must fire on the
        // others itself.
        service::ScriptedAdUnit* unit = plugin().LastUnit();
        ASSERT_NE(unit, nullptr);
        if (fill)
            unit->FireLoaded(FireOn::Worker);
        else
            unit->FireFailedToLoad(kNoFill, "no fill", FireOn::Worker);
        engine.Step();
    }
};

// The price descent: one rule (lowest price P, limit L, value V) before a
// second rule on another network, the plugin answering each attempt in turn.
TEST_F(ExampleAdUnitTest, PriceDescent) {
    struct Case {
        const char* name;
        int lowest;
        int limit;
        std::vector<bool> answers;  // per attempt: fill or fail
        Calls loads;
        Calls steps;
        EAdUnitStatus status;
    };
    // With the lowest price at 0, three failures walk down 2, 1, 0 and only then does the rule
    // end, reported as OnShowing(0), the price reached. With the lowest price at 2 the first
    // failure already ends it, as OnShowing(2). A fill at any level stops the descent, and rule B
    // is not run.
    const Case cases[] = {
        {"lowest 0, every level fails",
         0,
         -1,
         {false, false, false},
         {"Load(id-high,2)", "Load(id-medium,1)", "Load(id-low,0)"},
         {"rule A", "OnShowing(0)", "rule B"},
         EAdUnitStatus::_FAILED},
        {"lowest 2: one attempt",
         2,
         -1,
         {false},
         {"Load(id-high,2)"},
         {"rule A", "OnShowing(2)", "rule B"},
         EAdUnitStatus::_FAILED},
        {"high fails, medium fills",
         0,
         -1,
         {false, true},
         {"Load(id-high,2)", "Load(id-medium,1)"},
         {"rule A", "OnLoaded"},
         EAdUnitStatus::_READY},
        {"high fills at once",
         1,
         -1,
         {true},
         {"Load(id-high,2)"},
         {"rule A", "OnLoaded"},
         EAdUnitStatus::_READY},
        // Limit 2: the failure counts once; the rule comes again at once and
        // is refused by the lock (-9999, no plugin call), which counts again.
        {"limited rule meets its own lock",
         2,
         2,
         {false},
         {"Load(id-high,2)"},
         {"rule A", "OnShowing(2)", "rule A", "OnShowing(2)", "rule B"},
         EAdUnitStatus::_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's own scenario, so each case starts with an empty record and fresh
        // units whose locks do not carry over from the case before.
        ads_testing::FakeScenario scenario;
        ExampleBanner admob(EAdNetworkType::_ADMOB, Ids(), &scenario.loader);
        ExampleBanner other(EAdNetworkType::_FACEBOOK, Ids(), &scenario.loader);
        // `admob`'s unit is the first the plugin made of those alive.
        service::ScriptedAdUnit* unit = plugin().Units().at(0);
        plugin().ClearCalls();
        scenario.rules = {{"A", &admob, c.lowest, c.limit}, {"B", &other, 2}};
        scenario.RunLoadNextAdUnit();
        for (bool fill : c.answers) {
            if (fill)
                unit->FireLoaded(FireOn::Worker);
            else
                unit->FireFailedToLoad(kNoFill, "no fill", FireOn::Worker);
            engine.Step();
        }
        // Compares the calls of the first network's unit alone; whatever rule B asks of the other
        // unit stays out of the list.
        EXPECT_EQ(CallsOf(unit->id()), c.loads);
        EXPECT_EQ(scenario.calls, c.steps);
        EXPECT_EQ(admob._eAdUnitStatus(), c.status);
        if (c.status == EAdUnitStatus::_READY) {
            // The step is at the high price after any fill, including the case where the medium
            // price filled, so the descent does not leave the loader at a lower level.
            EXPECT_EQ(scenario.loader.m_eAdUnitPriceStep, service::EAdUnitPrice::_HIGH);
        }
    }
    // A plugin network's failures are not reported to the server.
    EXPECT_EQ(Sent(kLoadFailed), 0);
}

TEST_F(ExampleAdUnitTest, APluginFailureLocksThatPriceFor37Seconds) {
    ExampleBanner banner(EAdNetworkType::_ADMOB, Ids(), &scenario.loader);
    scenario.rules = {{"A", &banner, 2}};
    scenario.RunLoadNextAdUnit();
    Answer(false);
    // Discards the calls made so far; each later comparison then holds only what followed the
    // previous one.
    UnitCalls();
    scenario.Take();

    Advance(36);
    banner.Load(2, 0, nullptr);
    EXPECT_TRUE(UnitCalls().empty()) << "refused at 36 s";
    // A refused load does not go silent: the rule is reported as ended at its price, and with no
    // rule left the scenario is asked for a new one.
    EXPECT_EQ(scenario.Take(), (Calls{"OnShowing(2)", "GetNewScenario"}));
    banner.Load(1, 0, nullptr);
    EXPECT_EQ(UnitCalls(), (Calls{"unit 1: Load(id-medium,1)"})) << "another price is free";
    // Ends the medium attempt, so that the load at 38 s meets only the lock on the high price and
    // not a load still in progress. The medium price, locked by this failure, does not hold up the
    // high one.
    Answer(false);

    Advance(2);
    banner.Load(2, 0, nullptr);
    EXPECT_EQ(UnitCalls(), (Calls{"unit 1: Load(id-high,2)"})) << "free again at 38 s";
}

TEST_F(ExampleAdUnitTest, AFailedInterstitialReloadsAtOnceEvenWhileLocked) {
    ExampleInterstitial unit(EAdNetworkType::_ADMOB, Ids(), &scenario.loader);
    scenario.loader.SetAdUnit(&unit);
    unit.Load(2, 0, nullptr);
    Answer(false);
    // The lock is in force at this point, so the next load shows that an interstitial passes it,
    // where a banner in the same state is refused.
    ASSERT_TRUE(unit.IsLock());
    UnitCalls();
    unit.Load(2, 0, nullptr);
    EXPECT_EQ(UnitCalls(), (Calls{"unit 1: Load(id-high,2)"}));
    EXPECT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_LOADING);
    // A loading one refuses (and the refusal does not lock).
    unit.Load(1, 0, nullptr);
    EXPECT_TRUE(UnitCalls().empty());
}

// Many rules that fail at once (here: all refused by the lock) are run one
// after the other, not each inside the last.
TEST_F(ExampleAdUnitTest, AChainOfRefusedRulesKeepsTheStackFlat) {
    ExampleBanner banner(EAdNetworkType::_ADMOB, Ids(), &scenario.loader);
    banner.Load(2, 0, nullptr);
    Answer(false);
    ASSERT_TRUE(banner.IsLock());
    constexpr int kRules = 2000;
    for (int i = 0; i < kRules; ++i)
        scenario.rules.push_back({"r", &banner, 2});
    scenario.calls.clear();
    UnitCalls();

    scenario.RunLoadNextAdUnit();
    EXPECT_TRUE(scenario.rules.empty());
    // If each rule ran inside the one before it, the depth would grow with the number of rules
    // instead of staying at 2.
    EXPECT_LE(scenario.maxDepth, 2);
    // Each refused rule leaves two entries, its start and its end, and the empty list adds one
    // request for a new scenario: 2 * 2000 + 1 = 4001.
    ASSERT_EQ(scenario.calls.size(), 2u * kRules + 1);
    EXPECT_EQ(scenario.calls[0], "rule r");
    EXPECT_EQ(scenario.calls[1], "OnShowing(2)");
    EXPECT_EQ(scenario.calls.back(), "GetNewScenario");
    EXPECT_TRUE(UnitCalls().empty());
}

TEST_F(ExampleAdUnitTest, AnswersFromThePluginThreadWaitForTheQueue) {
    ExampleReward reward(EAdNetworkType::_APPLOVIN, Ids(), &scenario.loader);
    scenario.loader.SetAdUnit(&reward);
    reward.Load(2, 0, nullptr);
    service::ScriptedAdUnit& unit = *plugin().LastUnit();
    unit.FireLoaded(FireOn::Worker);
    EXPECT_EQ(reward._eAdUnitStatus(), EAdUnitStatus::_LOADING);
    engine.Step();
    ASSERT_EQ(reward._eAdUnitStatus(), EAdUnitStatus::_READY);

    ASSERT_EQ(reward.Show(), EAdUnitStatus::_READY);
    unit.FireShowing(FireOn::Worker);
    unit.FireRewarded(FireOn::Worker);
    unit.FireClosed(FireOn::Worker);
    unit.FireDestroy(FireOn::Worker);
    // All four events have been fired, yet neither the scenario nor the unit has changed, because
    // no frame has run since.
    EXPECT_TRUE(scenario.calls.empty());
    EXPECT_FALSE(reward._isRewardFinished());
    engine.Step();
    // One step delivers the whole batch in the order it was fired. OnShowing carries 99 for an ad
    // that really appeared, where a rule that failed to load carries its price. The request for a
    // new scenario belongs to the destroy event: the next test fires none and sees no such call.
    EXPECT_EQ(scenario.Take(),
              (Calls{"OnShowing(99)", "OnRewardFinished(true)", "GetNewScenario"}));
    EXPECT_EQ(reward._eAdUnitStatus(), EAdUnitStatus::_NULL);
    EXPECT_EQ(Sent(kReward), 1);
    EXPECT_EQ(server.CountTo(kShow), 1);
}

TEST_F(ExampleAdUnitTest, ARewardClosedBeforeItIsEarnedAnswersFalse) {
    ExampleReward reward(EAdNetworkType::_APPLOVIN, Ids(), &scenario.loader);
    reward.Load(2, 0, nullptr);
    Answer(true);
    reward.Show();
    plugin().LastUnit()->FireShowing();
    plugin().LastUnit()->FireClosed();
    engine.Step();
    EXPECT_EQ(scenario.Take(), (Calls{"OnShowing(99)", "OnRewardFinished(false)"}));
    EXPECT_EQ(Sent(kReward), 0);
}

// A show the network cannot perform ends the show; nobody waits for an ad
// that never comes, and the failure neither locks nor counts as a load's.
TEST_F(ExampleAdUnitTest, AShowTheNetworkCannotPerformEndsTheShow) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<service::ExampleAdUnit>(service::IOnAdUnitLoader*)> make;
        Calls steps;
    };
    // Each kind ends its show in its own way: the interstitial reports a failed show, the reward
    // answers false, and the banner finishes its show time. None of the lists holds OnShowing,
    // which a failed load would have added.
    const Case cases[] = {
        {"interstitial",
         [](service::IOnAdUnitLoader* l) {
             return std::make_unique<ExampleInterstitial>(EAdNetworkType::_ADMOB, Ids(), l);
         },
         {"OnShowFailed"}},
        {"reward",
         [](service::IOnAdUnitLoader* l) {
             return std::make_unique<ExampleReward>(EAdNetworkType::_ADMOB, Ids(), l);
         },
         {"OnRewardFinished(false)", "GetNewScenario"}},
        {"banner",
         [](service::IOnAdUnitLoader* l) {
             return std::make_unique<ExampleBanner>(EAdNetworkType::_ADMOB, Ids(), l);
         },
         {"OnTimerFinish", "GetNewScenario"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads_testing::FakeScenario scenario;
        auto unit = c.make(&scenario.loader);
        scenario.loader.SetAdUnit(unit.get());
        unit->Load(2, 0, nullptr);
        Answer(true);
        scenario.Take();
        ASSERT_EQ(unit->Show(), EAdUnitStatus::_READY);
        plugin().LastUnit()->FireFailedToLoad(kShowError, "cannot show", FireOn::Worker);
        engine.Step();
        EXPECT_EQ(scenario.Take(), c.steps);
        // Without a lock the same price can be asked again at once, and the load below must reach
        // the plugin with no time advanced.
        EXPECT_FALSE(unit->IsLock());
        UnitCalls();
        unit->Load(2, 0, nullptr);
        EXPECT_EQ(UnitCalls().back(),
                  "unit " + std::to_string(plugin().LastUnit()->id()) + ": Load(id-high,2)");
    }
}

TEST_F(ExampleAdUnitTest, ABannerClickIsReportedAndEndsItsShowTime) {
    service::ThreadTimer::Create(host);
    ExampleBanner banner(EAdNetworkType::_ADMOB, Ids(), &scenario.loader);
    scenario.loader.m_showTime = 30;
    // Makes this loader the one whose show time is running. The click must then bring its 30 down
    // to 0 instead of letting the time run out.
    service::ThreadTimer::_this()->BannerStartTimer(&scenario.loader);
    plugin().LastUnit()->FireClicked();
    engine.Step();
    EXPECT_EQ(scenario.loader.m_showTime, 0);
    EXPECT_EQ(Sent("/events/api/ETClick"), 1);
}

}  // namespace

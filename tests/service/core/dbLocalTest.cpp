/*
 * Checks the local store against real files: the defaults of a first run, what survives a restart,
 * the limits on values, the reward clock and the masking of the client id. The store lives with an
 * engine, so a restart replaces the engine and keeps the folder. Setters change memory at once and
 * the file when a frame ends, so a test steps the engine before it compares the disk with what it
 * has set.
 */
#include "service/core/dbLocal.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefs.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

using service::dbLocal;
using service::EAdUnitType;
using service::IdbLocal;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::TestEngineDef;

namespace {

// A real preferences store in a temporary folder, with a clock we step.
class dbLocalTest : public ::testing::Test {
protected:
    void StartEngine() {
        engine =
            std::make_unique<TestEngine>(TestEngineDef{.assetsDir = {}, .dataDir = data.path()});
        // The lambda reads the member at each call, so a test moves the store's clock by assigning
        // to now.
        dbLocal::Create([this] { return now; });
    }
    void Restart() {
        // The old engine must go first. The assignment in StartEngine would otherwise build the
        // new one while the old one still had the same folder open.
        engine.reset();
        StartEngine();
    }
    IdbLocal& store() { return *dbLocal::_this(); }
    // What is on disk, read by a second store.
    eng::Prefs OnDisk() {
        eng::Prefs prefs(data.path());
        prefs.Load();
        return prefs;
    }

    TempDir data;
    std::int64_t now = 1'700'000'000;
    std::unique_ptr<TestEngine> engine;
};

TEST_F(dbLocalTest, FirstRunWritesTheDefaultsToDisk) {
    StartEngine();
    eng::Prefs disk = OnDisk();
    EXPECT_TRUE(disk.HasKey("zelo_dbLocal_6.1.1"));
    // The fallback of -1 tells a stored 0 from a missing key, which would also read as 0 with a
    // fallback of 0.
    EXPECT_EQ(disk.GetInt("zelo_dbLocal_6.1.1", -1), 0);
    EXPECT_EQ(disk.GetInt("mk_sessionPeriod"), 13);
    EXPECT_EQ(disk.GetInt("mk_videoVolume"), 21);
    EXPECT_EQ(disk.GetString("mk_scenarioRules_Banner"),
              R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
    EXPECT_EQ(disk.GetString("mk_scenarioRules_Interstitial"),
              R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})");
    EXPECT_EQ(disk.GetString("mk_scenarioRules_Reward"),
              R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
    EXPECT_EQ(disk.GetInt("mk_rewardCountPerDayMax"), -1);
    EXPECT_EQ(disk.GetInt("mk_rewardCountShowing24"), 55);
    EXPECT_EQ(disk.GetInt("mk_rewardNextShowAvailable", 7), 0);
    // The install has not reported yet and holds no client id.
    EXPECT_FALSE(disk.HasKey("mk_isFirstStart"));
    EXPECT_FALSE(disk.HasKey("mk_clientID"));

    EXPECT_TRUE(store()._firstStart());
    EXPECT_EQ(store()._sessionPeriod(), 13);
    EXPECT_TRUE(store()._isRewardAvailable());
    EXPECT_EQ(store().GetScenarioRules(EAdUnitType::_INTERSTITIAL),
              dbLocal::kDefaultRulesInterstitial);
}

TEST_F(dbLocalTest, LaterRunsKeepWhatTheServerWrote) {
    StartEngine();
    store()._sessionPeriod(40);
    store().SetRewardData(5, 1, 123);
    // Passing true ends the first start: after the restart the getter answers false.
    store()._firstStart(true);
    Restart();
    EXPECT_EQ(store()._sessionPeriod(), 40);
    EXPECT_EQ(OnDisk().GetInt("mk_rewardCountShowing24"), 1);
    EXPECT_FALSE(store()._firstStart());
}

// The marker key decides whether the defaults are written, not the presence of other values. It is
// missing here, so the run counts as a first one and fills in the rest.
TEST_F(dbLocalTest, AnInterruptedFirstRunIsCompletedNextTime) {
    // A run killed half-way left some values but no marker.
    {
        eng::Prefs partial(data.path());
        partial.SetInt("mk_sessionPeriod", 13);
        partial.Save();
    }
    StartEngine();
    eng::Prefs disk = OnDisk();
    EXPECT_TRUE(disk.HasKey("zelo_dbLocal_6.1.1"));
    EXPECT_EQ(disk.GetString("mk_scenarioRules_Reward"), dbLocal::kDefaultRulesReward);
    EXPECT_EQ(disk.GetInt("mk_rewardCountShowing24"), 55);
}

TEST_F(dbLocalTest, RewardAvailabilityAgainstTheClock) {
    StartEngine();
    // The negated value, -1'700'000'500, still fits in 32 bits, so the expected times below are
    // plain differences.
    const std::int64_t T = 1'700'000'500;
    struct Case {
        int max, shown;
        std::int64_t next, clock;
        bool available;
        int timeOk;
    };
    // The time is next minus clock, and a reward is available while shown is below max and that
    // time is not negative. With T - 10 it is 10, at T it is 0 and still available, at T + 1 it is
    // -1 and too late. A negative max lifts both conditions, as with 99 shown or a next time of 0.
    const Case cases[] = {
        {3, 2, T, T - 10, true, 10},
        {3, 2, T, T, true, 0},
        {3, 2, T, T + 1, false, -1},
        {3, 3, T, T - 100, false, 100},
        {3, 4, 0, T, false, static_cast<int>(-T)},
        {-1, 99, T + 1000, T, true, 1000},
        {-5, 0, 0, T, true, static_cast<int>(-T)},
    };
    for (const Case& c : cases) {
        store().SetRewardData(c.max, c.shown, c.next);
        now = c.clock;
        EXPECT_EQ(store()._isRewardAvailable(), c.available)
            << c.max << "," << c.shown << " at " << c.clock - T;
        EXPECT_EQ(store()._isRewardTimeOk(), c.timeOk) << c.max << "," << c.shown;
    }
}

TEST_F(dbLocalTest, RewardTimesPast2038DoNotWrap) {
    StartEngine();
    // Held in 64 bits so that the sums below, such as kMax + 5000, do not overflow in the test
    // itself.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // A next-show time beyond the stored range is clamped, not wrapped.
    store().SetRewardData(3, 0, kMax + 5000);
    // The file is written when the frame ends; without this step the disk would still hold the
    // first run's 0.
    engine->Step();
    EXPECT_EQ(OnDisk().GetInt("mk_rewardNextShowAvailable"), kMax);
    now = kMax - 60;
    EXPECT_EQ(store()._isRewardTimeOk(), 60);
    EXPECT_TRUE(store()._isRewardAvailable());
    // A clock past the 32-bit range: a wrapped clock would put the moment
    // far ahead again and answer available.
    now = kMax + 100;
    EXPECT_EQ(store()._isRewardTimeOk(), -100);
    EXPECT_FALSE(store()._isRewardAvailable());
    store().SetRewardData(3, 0, 0);
    // The true difference is 0 - (kMax + 100) = -2147483747, which is 99 below the smallest 32-bit
    // value, so the answer stops at that limit.
    EXPECT_EQ(store()._isRewardTimeOk(), std::numeric_limits<std::int32_t>::min());
}

// A server reply sets several values in one frame: they reach the disk
// together when the engine's frame ends, not one file write per setter.
TEST_F(dbLocalTest, SettersAreSavedAtTheEndOfTheFrameAndKeepTheirLimits) {
    StartEngine();
    engine->Step();
    auto& local = static_cast<dbLocal&>(store());
    store()._sessionPeriod(5);
    store()._domenUrlImage("https://img.example");
    store()._videoVolume(3);
    store().SetRewardData(4, 1, 99);
    local.SetScenarioRules(EAdUnitType::_BANNER, R"({"A":0})");
    // The period has a lower limit of 10: the 5 is raised at once, in memory, while 11 further
    // down is kept as it is.
    EXPECT_EQ(store()._sessionPeriod(), 10);
    EXPECT_EQ(OnDisk().GetInt("mk_sessionPeriod"), 13);  // not written yet
    EXPECT_EQ(OnDisk().GetString("mk_domenUrlImage"), "");
    engine->Step();
    eng::Prefs disk = OnDisk();
    EXPECT_EQ(disk.GetInt("mk_sessionPeriod"), 10);
    EXPECT_EQ(disk.GetString("mk_domenUrlImage"), "https://img.example");
    EXPECT_EQ(disk.GetInt("mk_videoVolume"), 3);
    EXPECT_EQ(disk.GetInt("mk_rewardCountPerDayMax"), 4);
    EXPECT_EQ(disk.GetString("mk_scenarioRules_Banner"), R"({"A":0})");

    store()._sessionPeriod(11);
    engine->Step();
    EXPECT_EQ(OnDisk().GetInt("mk_sessionPeriod"), 11);
    // An empty text does not replace the rules already held.
    local.SetScenarioRules(EAdUnitType::_BANNER, "");
    EXPECT_EQ(store().GetScenarioRules(EAdUnitType::_BANNER), R"({"A":0})");
    // Types without a queue of their own read "" under "mk_scenarioRules_Error".
    EXPECT_EQ(store().GetScenarioRules(EAdUnitType::_ERROR), "");
}

TEST_F(dbLocalTest, ValuesOfTheWrongTypeReadAsDefaults) {
    {
        eng::Prefs broken(data.path());
        // With the marker in place the run is not a first one, so the defaults are not written and
        // the bad values stay for the getters to meet. That is why the period reads 10 here and
        // not the first run's 13.
        broken.SetInt("zelo_dbLocal_6.1.1", 0);
        broken.SetString("mk_sessionPeriod", "thirteen");
        broken.SetInt("mk_clientID", 5);
        broken.SetString("mk_rewardCountPerDayMax", "x");
        broken.Save();
    }
    StartEngine();
    EXPECT_EQ(store()._sessionPeriod(), 10);
    EXPECT_EQ(store()._clientID(), "");
    EXPECT_TRUE(store()._isRewardAvailable());
    EXPECT_EQ(store()._domenUrlClick(), "");
}

TEST_F(dbLocalTest, TheClientIdNeverReachesTheLog) {
    StartEngine();
    // Capturing starts before the id is set, so a line logged by the setter itself would be caught
    // too.
    eng::LogCapture log;
    store()._clientID("38400000-8cf0-11bd-b23e-10b96e40000d");
    eng::Log::Error("request with 38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_FALSE(log.Contains("38400000-8cf0"));
    // An id already stored is masked from the start of the next run.
    engine.reset();
    {
        eng::Prefs prefs(data.path());
        // Loaded before the change, so that Save keeps the marker and the other values beside the
        // new id.
        prefs.Load();
        prefs.SetString("mk_clientID", "6f1c2a0e-stored-before-this-run");
        prefs.Save();
    }
    StartEngine();
    eng::Log::Error("again 6f1c2a0e-stored-before-this-run");
    EXPECT_FALSE(log.Contains("6f1c2a0e"));
}

TEST_F(dbLocalTest, TheStoreEndsWithItsEngine) {
    StartEngine();
    IdbLocal* first = dbLocal::_this();
    // A second Create while the store exists keeps it, and with it the clock given first.
    dbLocal::Create();
    EXPECT_EQ(dbLocal::_this(), first);
    engine.reset();
    EXPECT_EQ(dbLocal::_this(), nullptr);
}

}  // namespace

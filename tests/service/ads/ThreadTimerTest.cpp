/*
 * Steps the engine in fixed frames and checks what the timer does as whole active seconds are
 * counted: it posts session reports to the dev server, stands still while paused or stopped, and
 * runs down a banner's show time. The tests move time through CountSeconds or a fixed number of
 * frames, then read the timer, the server's requests or the calls recorded by the scripted
 * scenario. Create and Init run in the fixture's constructor, so a test starts with a running
 * timer.
 */
#include "service/ads/ThreadTimer.h"

#include "AdUnitFixture.h"

#include <gtest/gtest.h>

namespace {

using ads_testing::Calls;

// Frames of 1/16 s add up exactly; a second is counted on the frame that
// passes it (the engine's frames are at most 0.1 s).
constexpr double kFrame = 1.0 / 16;
// Must stay the inverse of kFrame: 16 frames of 1/16 s make the one second that the frame counts
// below rely on.
constexpr int kFramesPerSecond = 16;

class ThreadTimerTest : public ads_testing::AdUnitFixture {
protected:
    ThreadTimerTest() {
        service::ThreadTimer::Create(host);
        timer().Init();
    }
    service::ThreadTimer& timer() { return *service::ThreadTimer::_this(); }
    // Frames until `seconds` more active seconds were counted.
    void CountSeconds(int seconds) {
        const int target = timer().GetActiveTimeInSecond(0) + seconds;
        // The guard ends the loop after 100000 frames, 6250 s of game time, so a timer that has
        // stopped makes the caller's checks fail instead of hanging the run.
        for (int guard = 0; timer().GetActiveTimeInSecond(0) < target && guard < 100000; ++guard)
            engine.Step(kFrame);
    }
};

TEST_F(ThreadTimerTest, ReportsTheSessionEveryPeriodOfActiveSeconds) {
    CountSeconds(12);
    EXPECT_EQ(timer()._sessionTime(), 0);
    Calls sent;
    for (int report = 1; report <= 3; ++report) {
        // Twelve seconds are already counted, so one more reaches the first report at 13; the
        // later ones need a full 13 each, giving 26 and 39.
        CountSeconds(report == 1 ? 1 : 13);
        // Each report is waited for, so they arrive in the order sent.
        ASSERT_TRUE(PumpUntil([&] { return server.CountTo(kSession) >= report; }, 10));
        sent.push_back(server.RequestsTo(kSession).back().Field("TimerSec"));
    }
    EXPECT_EQ(sent, (Calls{"13", "26", "39"}));
}

TEST_F(ThreadTimerTest, AStoredPeriodAndPausedTimeAreHonoured) {
    timer().SetSessionPeriod(20);
    timer().SetSessionPeriod(0);  // no period: kept
    CountSeconds(19);
    EXPECT_EQ(timer()._sessionTime(), 0);
    CountSeconds(1);
    EXPECT_EQ(timer()._sessionTime(), 20);

    // A hundred seconds of paused frames must add nothing, and two seconds after resuming must add
    // exactly two, so the paused time is not caught up later.
    const int before = timer().GetActiveTimeInSecond(0);
    timer().OnAppPause(true);
    engine.Steps(100 * kFramesPerSecond, kFrame);
    EXPECT_EQ(timer().GetActiveTimeInSecond(0), before);
    timer().OnAppPause(false);
    engine.Steps(2 * kFramesPerSecond, kFrame);
    EXPECT_EQ(timer().GetActiveTimeInSecond(0), before + 2);
}

TEST_F(ThreadTimerTest, TheBannerShowTimeCountsOnlyWhileShowing) {
    scenario.loader.m_showTime = 3;
    timer().BannerStartTimer(&scenario.loader);
    CountSeconds(5);  // not showing: nothing counted
    EXPECT_EQ(scenario.loader.m_showTime, 3);

    scenario.showing = true;
    CountSeconds(2);
    EXPECT_EQ(scenario.loader.m_showTime, 1);
    EXPECT_TRUE(scenario.calls.empty());
    // The third showing second uses up the last of the 3: the finish is announced before a new
    // scenario is asked for, and the show time is left at -1.
    CountSeconds(1);
    EXPECT_EQ(scenario.Take(), (Calls{"OnTimerFinish", "GetNewScenario"}));
    EXPECT_EQ(scenario.loader.m_showTime, -1);
}

TEST_F(ThreadTimerTest, AClickRotatesTheBannerWithinASecond) {
    scenario.loader.m_showTime = 30;
    scenario.showing = true;
    timer().BannerStartTimer(&scenario.loader);
    CountSeconds(5);
    // About 25 of the 30 seconds remain here, so the rotation can only come from this call; it is
    // acted on by the counting, hence the second of frames before the check.
    timer().BannerFinishTimer();
    engine.Steps(kFramesPerSecond, kFrame);  // one second
    EXPECT_EQ(scenario.Take(), (Calls{"OnTimerFinish", "GetNewScenario"}));
}

TEST_F(ThreadTimerTest, StopEndsTheCounting) {
    CountSeconds(3);
    timer().Stop();
    engine.Steps(10 * kFramesPerSecond, kFrame);
    EXPECT_EQ(timer().GetActiveTimeInSecond(0), 3);
    EXPECT_FALSE(timer()._isRun());
}

}  // namespace

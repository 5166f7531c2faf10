/*
 * Drives interstitial requests through the ads facade while the test plays the network's part,
 * reporting ads as loaded, shown, failed, clicked or closed. A table of scripts covers the ways a
 * request can end; one shared test body runs each script with a banner on screen, then compares
 * the logged answers and checks that the screen is back as it was. A separate test follows one
 * show to the events the server receives and to the next load. Answers travel through a queue, so
 * frames have to run before the log is complete.
 */
#include "AdsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using service::EAdUnitStatus;

// Everything is public because the scripts in the table are plain lambdas outside the class and
// call these helpers on the fixture they are given.
class InterstitialTest : public ads_testing::AdsFixture {
public:
    // One request through the facade, its answers logged under `who`.
    void Request(const std::string& who) {
        ads().InterstitialShow(
            [this, who](bool before) {
                // True arrives when the ad is about to take the screen, false when it is over or
                // was refused. A refused request therefore logs only the false one, followed by
                // its status.
                log.push_back(who + (before ? " before(true)" : " before(false)"));
            },
            [this, who](EAdUnitStatus s) {
                log.push_back(who + " closed(" + std::string(service::GetMemberName(s)) + ")");
            });
    }
    // The network shows the ad and the child closes it.
    void ShowAndClose() {
        // Without the first step the ad would count as not started, which the table handles as a
        // separate ending.
        Showing(Inter());
        Closed(Inter());
        Destroyed(Inter());
    }
    // Shared by all requests of a test, so it also shows in which order the answers to A and B
    // came.
    std::vector<std::string> log;
};

struct Ending {
    const char* what;
    std::function<void(InterstitialTest&)> script;
    // The complete log, in order; one answer too many fails the test just as a missing one does.
    std::vector<std::string> answers;
};

// Adds GetParam() to the fixture, through which the test body reaches its row of the table.
class InterstitialEndings : public InterstitialTest,
                            public ::testing::WithParamInterface<Ending> {};

// Every way a request ends: each request is answered exactly once, through
// the main-thread queue, to its own callbacks; the screen, the touch blockers
// and the banner are given back whatever happened.
TEST_P(InterstitialEndings, EachRequestIsAnsweredOnceAndTheScreenIsGivenBack) {
    Loaded(Banner());
    ASSERT_TRUE(ads().BannerShow());
    // Drops the plugin calls made by loading and showing the banner, so that a script sees only
    // the calls it causes.
    TakeCalls();
    GetParam().script(*this);
    // The last answers may still be queued when the script returns; these frames let them reach
    // the log.
    Frame();
    Frame();
    EXPECT_EQ(log, GetParam().answers);
    EXPECT_FALSE(service::ScenarioInterstitial::_this()->_isPending());
    EXPECT_FALSE(DarkScreenOn());
    EXPECT_EQ(Blockers(), 0);
    // The banner went up before the script ran, so it has to be showing and unpaused again even
    // where the ad failed.
    EXPECT_TRUE(service::ScenarioBanner::_this()->_isShowing());
    EXPECT_FALSE(service::ScenarioBanner::_this()->_isPause());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialEndings,
    ::testing::Values(Ending{"NoAdYetLoading",
                             [](InterstitialTest& t) { t.Request("A"); },
                             {"A before(false)", "A closed(_LOADING)"}},
                      Ending{"NoAdFailed",
                             [](InterstitialTest& t) {
                                 // The rule fails, then the stored fallback's rule too.
                                 t.Failed(t.Inter());
                                 t.Failed(t.Inter());
                                 // Both rules have failed by now, so the status is _FAILED and no
                                 // longer _LOADING.
                                 t.Request("A");
                             },
                             {"A before(false)", "A closed(_FAILED)"}},
                      Ending{"ShownAndClosed",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 // On screen: dark behind it, the game blocked, no banner.
                                 EXPECT_EQ(t.log, std::vector<std::string>{"A before(true)"});
                                 EXPECT_TRUE(t.DarkScreenOn());
                                 EXPECT_EQ(t.Blockers(), 1);
                                 EXPECT_TRUE(service::ScenarioBanner::_this()->_isPause());
                                 // Unit 1 is the banner and unit 2 the interstitial: the banner
                                 // has to be hidden before the ad is shown.
                                 EXPECT_EQ(t.TakeCalls(), (std::vector<std::string>{
                                                              "unit 1: Hide()", "unit 2: Show()"}));
                                 t.ShowAndClose();
                                 EXPECT_EQ(t.log.size(), 1u)
                                     << "answered through the queue, a later frame";
                             },
                             {"A before(true)", "A before(false)", "A closed(_SHOWED)"}},
                      Ending{"WithinThePeriod",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 t.ShowAndClose();
                                 // The next ad is ready, so B can only be refused because of the
                                 // period: 29 seconds are too few, while 30.1 in the next row are
                                 // enough.
                                 t.Loaded(t.Inter());
                                 t.Play(29);
                                 t.Request("B");
                             },
                             {"A before(true)", "A before(false)", "A closed(_SHOWED)",
                              "B before(false)", "B closed(_WAIT_PERIOD)"}},
                      Ending{"ThePeriodHasPassed",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 t.ShowAndClose();
                                 t.Loaded(t.Inter());
                                 t.Play(30.1);
                                 // The banner's 30 s are over too: its next one shows by itself.
                                 t.Loaded(t.Banner());
                                 // The banner loaded just above is on screen again at this point,
                                 // so this show has to hide it and bring it back like the first.
                                 t.Request("B");
                                 t.ShowAndClose();
                             },
                             {"A before(true)", "A before(false)", "A closed(_SHOWED)",
                              "B before(true)", "B before(false)", "B closed(_SHOWED)"}},
                      Ending{"ShowFailed",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 // The failure comes after the show was requested, so A has
                                 // already heard before(true) and must still get its closing pair.
                                 t.Failed(t.Inter(), 13);
                             },
                             {"A before(true)", "A before(false)", "A closed(_FAILED)"}},
                      Ending{"TheShowNeverStarts",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 // No network event follows the request. After 34.5 seconds A is
                                 // still waiting and one second later it is given up, so the limit
                                 // lies between 34.5 and 35.5 seconds.
                                 t.Play(34.5);
                                 EXPECT_EQ(t.log.size(), 1u) << "still waiting for the network";
                                 t.Play(1);
                             },
                             {"A before(true)", "A before(false)", "A closed(_FAILED)"}},
                      Ending{"ASecondRequestWhileOneIsOnScreen",
                             [](InterstitialTest& t) {
                                 t.Loaded(t.Inter());
                                 t.Request("A");
                                 // A is still pending, so B is turned down with _WAIT_PERIOD and
                                 // must not replace A's callbacks.
                                 t.Request("B");
                                 // Lets B's refusal out of the queue before A closes, which is why
                                 // B's answers stand between A's in the expected log.
                                 t.Frame();
                                 t.ShowAndClose();
                             },
                             {"A before(true)", "B before(false)", "B closed(_WAIT_PERIOD)",
                              "A before(false)", "A closed(_SHOWED)"}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.what); });

// A shown and clicked interstitial sends its showing and click events with
// the ad event fields in order (network, price, bundle, type, time, version,
// rule; a plugin network's empty creative id is not sent); after it the next
// rule loads.
TEST_F(InterstitialTest, AShowSendsItsEventsAndTheNextLoadFollows) {
    Loaded(Inter());
    Request("A");
    Showing(Inter());
    Clicked(Inter());
    Closed(Inter());
    Destroyed(Inter());
    // Runs the queue, so that the closing answer is in the log before it is read.
    Frame();
    EXPECT_EQ(log.back(), "A closed(_SHOWED)");
    // The events reach the server on their own time, so the test waits for one of each. It stops
    // here if none comes, because the first request is read below.
    ASSERT_TRUE(WaitRequests(kShowing, 1));
    ASSERT_TRUE(WaitRequests(kClick, 1));
    for (const char* path : {kShowing, kClick}) {
        const devserver::RecordedRequest event = server.RequestsTo(path)[0];
        std::vector<std::string> tail;
        for (const auto& field : event.form)
            tail.push_back(field.name);
        // Guards the erase below, which steps back seven places from the end and needs at least
        // that many fields.
        ASSERT_GE(tail.size(), 7u) << path;
        // Keeps the last seven names only: of ten fields the first three would go. Fields sent
        // ahead of the ad's own may change without failing this test.
        tail.erase(tail.begin(), tail.end() - 7);
        EXPECT_EQ(tail, (std::vector<std::string>{"AdNetworkId", "AdPriceLevel", "BundleVer",
                                                  "AdTypeId", "T", "SDKVerC", "RuleId"}))
            << path;
        EXPECT_EQ(event.Field("AdNetworkId"), "3");
        EXPECT_EQ(event.Field("AdPriceLevel"), "2");
        EXPECT_EQ(event.Field("AdTypeId"), "1");
        EXPECT_EQ(event.Field("RuleId"), "0") << "plugin networks report no rule";
    }
    const std::vector<std::string> calls = TakeCalls();
    // The last plugin call has to be the next load on the interstitial's unit, made without a new
    // request.
    EXPECT_EQ(calls.back(), "unit 2: Load(admob-inter-high,2)");
}

}  // namespace

#include "AdsFixture.h"
#include "service/ads/Orvant.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/Frames.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class BannerTest : public ads_testing::AdsFixture {
public:
    service::ScenarioBanner& scenario() { return *service::ScenarioBanner::_this(); }
    int ShowTimeLeft() { return scenario()._loader().m_showTime; }
    bool Called(const std::string& call) {
        const std::vector<std::string> calls = plugin().Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The settings screen opens; refusing its parental gate closes it.
    void OpenSettings() { center().LoadScenaSetting(nullptr, nullptr); }
    void CloseSettings() {
        auto gate = [] {
            service::LayoutSettings* screen = service::LayoutSettings::Instance();
            return screen && screen->mc_frames ? dynamic_cast<service::FrameParentControl*>(
                                                     screen->mc_frames->mc_frameParentControl)
                                               : nullptr;
        };
        for (int i = 0;
             i < 100 && !(gate() && gate()->gameObject().activeSelf() && !gate()->busy()); ++i)
            Play(0.1);
        ASSERT_NE(gate(), nullptr);
        gate()->Answer(service::FrameParentControl::kAnswerClosed);
        auto* layouts = dynamic_cast<service::Layouts*>(service::Layouts::_this());
        for (int i = 0;
             i < 100 && layouts->settings().state() != service::SettingsOpener::State::closed; ++i)
            Play(0.1);
        ASSERT_EQ(layouts->settings().state(), service::SettingsOpener::State::closed);
    }
};

// A banner with show time 30 rotates after 30 seconds on screen; the seconds
// under an interstitial and behind the settings screen do not count.
TEST_F(BannerTest, ShowTimeCountsOnlyWhileTheBannerIsOnScreen) {
    Loaded(Banner());
    ASSERT_TRUE(ads().BannerShow());
    EXPECT_TRUE(ads().BannerShow()) << "a banner already on screen answers true";
    EXPECT_EQ(ShowTimeLeft(), 30);
    Play(10.5);
    EXPECT_EQ(ShowTimeLeft(), 20);

    Loaded(Inter());
    ads().InterstitialShow(nullptr, nullptr);
    EXPECT_FALSE(scenario()._isShowing());
    Play(20);
    Showing(Inter());
    Closed(Inter());
    Destroyed(Inter());
    EXPECT_TRUE(scenario()._isShowing());
    EXPECT_TRUE(settings()._isBackground());
    EXPECT_EQ(ShowTimeLeft(), 20);

    OpenSettings();
    EXPECT_TRUE(scenario()._isPause());
    EXPECT_FALSE(settings()._isBackground());
    Play(15);
    CloseSettings();
    EXPECT_TRUE(scenario()._isShowing());
    EXPECT_TRUE(settings()._isBackground());
    const int left = ShowTimeLeft();
    EXPECT_GE(left, 17) << "only the fade back from the screen counts";
    plugin().ClearCalls();
    Play(left - 0.5);
    EXPECT_FALSE(Called("unit 1: Destroy()"));
    Play(1);
    EXPECT_TRUE(Called("unit 1: Destroy()"));
    EXPECT_FALSE(scenario()._isShowing());
    EXPECT_EQ(plugin().Calls().back(), "unit 1: Load(admob-banner-high,2)");
}

// The next banner shows by itself once loaded, unless the settings screen
// is open: then it waits for the screen to close.
TEST_F(BannerTest, ABannerLoadedWhilePausedStaysHidden) {
    Loaded(Banner());
    ASSERT_TRUE(ads().BannerShow());
    OpenSettings();
    Destroyed(Banner());  // the network took it away
    EXPECT_FALSE(scenario()._isShowing());
    plugin().ClearCalls();
    Loaded(Banner());
    EXPECT_FALSE(Called("unit 1: Show()"));
    EXPECT_FALSE(scenario()._isShowing());
    CloseSettings();
    EXPECT_TRUE(Called("unit 1: Show()"));
    EXPECT_TRUE(scenario()._isShowing());
}

// A banner the network destroys is no longer on screen, and the next one
// shows (it used to stay "showing" for ever and never show again). A banner
// counts once per load against its rule, however often it is shown again.
TEST_F(BannerTest, ADestroyedBannerMakesWayAndCountsOnce) {
    // A banner queue of one AdMob rule with limit 2.
    service::Orvant::_this()->OnScenarioGet(
        service::EAdUnitType::_BANNER,
        R"({"Q":[{"A":0,"R":[{"U":7,"A":3,"L":2,"V":0,"S":30,"P":2}]}]})", false);
    Frame();
    Loaded(Banner());
    ASSERT_TRUE(ads().BannerShow());
    Showing(Banner());
    service::ScenarioBanner::PauseWithFon(true);
    service::ScenarioBanner::PauseWithFon(false);
    Showing(Banner());  // shown again after the pause: still one count
    ASSERT_EQ(scenario()._listRules()->size(), 1u);
    EXPECT_EQ(scenario()._listRules()->front()->GetCountShowingValue(), 1);

    Destroyed(Banner());
    EXPECT_FALSE(scenario()._isShowing());
    Loaded(Banner());
    EXPECT_TRUE(scenario()._isShowing());
    Showing(Banner());
    EXPECT_TRUE(scenario()._listRules()->empty()) << "the second showing used the rule up";
}

}  // namespace

/*
 * Drives the desktop plugin through Client and ClientAdUnitType and checks both what it reports
 * and what it puts on the screen. Requests are worked on by the plugin's own thread and answered
 * by callbacks in a later engine frame, where the recorders note them. What would be drawn goes
 * through FakePresenter into a Screen that the test reads. Frames waits for that thread around
 * every step, so the tests can count frames exactly. The layout, the settings and the id text are
 * tested without the fixture.
 */
#include "service/core/desktop/DesktopPlugin.h"

#include "../PluginRecorders.h"
#include "DesktopFrames.h"
#include "engine/core/Log.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/core/Client.h"
#include "service/core/ClientAdUnitType.h"
#include "service/core/desktop/DesktopAdLayout.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>

using service::Client;
using service::ClientAdUnitType;
using service::DesktopAdLayout;
using service::DesktopAdNetwork;
using service::DesktopAdView;
using service::DesktopPlugin;
using service::DesktopPluginDef;
using service::EAdNetworkType;
using service::EAdUnitLoadFailed;
using service::EGravity;
using testing_support::RecordingAdUnit;
using testing_support::RecordingCenter;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::TestEngineDef;
using Calls = std::vector<std::string>;

namespace {

// What is on the (pretend) screen.
struct Screen {
    // Empty while nothing is displayed, so a test can check for presence as well as content.
    std::optional<DesktopAdView> banner, panel;
    // Starts at -1 so that 0, a reward watched to the end, differs from never updated.
    float rewardLeft = -1;
    bool interactive = true;
};

// Start makes a new presenter for each run and hands it to the plugin, so the state lives in a
// shared Screen that the test can read across runs. HidePanel leaves rewardLeft at its last value.
class FakePresenter : public service::IDesktopAdPresenter {
public:
    explicit FakePresenter(std::shared_ptr<Screen> screen) : s(std::move(screen)) {}
    void ShowBanner(const DesktopAdView& v) override { s->banner = v; }
    void HideBanner() override { s->banner.reset(); }
    void ShowPanel(const DesktopAdView& v) override { s->panel = v; }
    void UpdatePanel(float left) override { s->rewardLeft = left; }
    void HidePanel() override { s->panel.reset(); }
    bool interactive() const override { return s->interactive; }

private:
    std::shared_ptr<Screen> s;
};

// Must give the same text as RecordingAdUnit::OnFailedToLoad, since the two are compared as
// strings.
std::string Failed(int code) {
    return "OnFailedToLoad(" + std::to_string(code) + ")";
}

constexpr double kFrame = testing_support::kDesktopFrame;

class DesktopPluginTest : public ::testing::Test {
protected:
    DesktopPluginTest() {
        def.loadSeconds = 0.5f;  // 8 frames
        // Loads succeed unless a test changes def and calls Start again.
        def.failChance = 0;
        def.rewardSeconds = 1.0f;  // 16 frames
        def.autoCloseSeconds = 2.0f;
        def.seed = 7;
        Start();
    }
    // Begins a run on the same data folder. The client goes before its engine, and both go before
    // the new ones are made. The factory has to be set before the Client is constructed. It reads
    // def through this, so changes to def count from the next Start.
    void Start() {
        client.reset();
        engine.reset();
        engine =
            std::make_unique<TestEngine>(TestEngineDef{.assetsDir = {}, .dataDir = data.path()});
        Client::SetPluginFactory([this](const service::ServicePluginArgs& args) {
            return std::make_unique<DesktopPlugin>(args, def, [this](eng::GameObject* host) {
                EXPECT_NE(host, nullptr);
                return std::make_unique<FakePresenter>(screen);
            });
        });
        client = std::make_unique<Client>(&center, false, service::EContentRating::_CHILDREN);
        // Only this network is initialised; loads on another one fail.
        client->AddNetworkInit(EAdNetworkType::_ADMOB, "app");
    }
    // The cast holds because the factory in Start makes nothing but a DesktopPlugin.
    DesktopAdNetwork& network() { return static_cast<DesktopPlugin&>(client->plugin()).network(); }
    void Frames(int n) { testing_support::DesktopFrames(*engine, network(), n); }
    void Settle() { Frames(1); }
    // Returns a unit that has finished loading, with an empty record. The load takes 8 frames and
    // its answer comes up in the 9th. All units report to the same adUnit, so other units must
    // stay silent meanwhile or the comparison fails.
    std::unique_ptr<ClientAdUnitType> Loaded(bool banner, bool reward = false) {
        auto unit = std::make_unique<ClientAdUnitType>(&adUnit);
        if (banner)
            EXPECT_TRUE(unit->CreateBanner(EAdNetworkType::_ADMOB, EGravity::BOTTOM));
        else if (reward)
            EXPECT_TRUE(unit->CreateReward(EAdNetworkType::_ADMOB));
        else
            EXPECT_TRUE(unit->CreateInterstitial(EAdNetworkType::_ADMOB));
        unit->Load("id-high", 2);
        Frames(9);
        EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnLoaded"}));
        return unit;
    }
    // Began and Ended go into separate frames, so a press costs two frames of game time. Tests
    // that count time have to include them.
    void Press(eng::Vec2 at) {
        engine->engine().input().QueueTouch({0, eng::TouchPhase::Began, at});
        Frames(1);
        engine->engine().input().QueueTouch({0, eng::TouchPhase::Ended, at});
        Settle();
    }
    static eng::Vec2 Centre(const eng::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

    TempDir data;
    DesktopPluginDef def;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    RecordingCenter center;
    RecordingAdUnit adUnit;
    std::unique_ptr<TestEngine> engine;
    // Declared last so that it is destroyed first, while the engine and the recorder it reports to
    // still exist.
    std::unique_ptr<Client> client;
};

TEST_F(DesktopPluginTest, TheClientIdIsMadeOnceAndKept) {
    auto& platform = static_cast<eng::RecordingPlatform&>(engine->engine().platform());
    platform.os = "Linux 6.1";
    client->GetClientID();
    client->GetClientID();
    Settle();
    ASSERT_EQ(center.calls.size(), 2u);  // one answer per question
    EXPECT_EQ(center.calls[0], center.calls[1]);
    // A random version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
    const std::regex answer(
        R"(OnGetClientID\(0,[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12},Linux 6\.1,1\))");
    EXPECT_TRUE(std::regex_match(center.calls[0], answer)) << center.calls[0];

    const std::string first = center.calls[0];
    center.calls.clear();
    Start();  // the next run, same data folder
    // The new engine has a new platform object, so the name must be set again for the two answers
    // to be equal.
    static_cast<eng::RecordingPlatform&>(engine->engine().platform()).os = "Linux 6.1";
    client->GetClientID();
    Settle();
    EXPECT_EQ(center.calls, (Calls{first}));
}

TEST_F(DesktopPluginTest, OrientationAndReferrerAreAnswered) {
    engine->engine().screen().SetSize(720, 1280);
    client->ChangeOrientation(3);  // a window does not turn: it says what it is
    client->GetInstallRefferer(0);
    // Nothing is answered inside the call itself; the answers wait for the next frame.
    EXPECT_TRUE(center.calls.empty());
    Settle();
    EXPECT_EQ(center.calls, (Calls{"OnChangeOrientation(1)",
                                   "OnGetInstallRefferer(utm_source=desktop&utm_medium=organic)"}));
    // 1280 * 0.12 is 153.6, so the height is the whole number 154.
    EXPECT_EQ(client->BannerGetHeight(), std::round(1280 * 0.12f));
}

TEST_F(DesktopPluginTest, ALoadIsAnsweredOnceAfterTheLoadTime) {
    ClientAdUnitType unit(&adUnit);
    ASSERT_TRUE(unit.CreateInterstitial(EAdNetworkType::_ADMOB));
    unit.Load("id-high", 2);
    Frames(8);  // the 8th frame finishes the load; its answer comes up next
    EXPECT_TRUE(adUnit.calls.empty());
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnLoaded"}));
    Frames(30);
    EXPECT_TRUE(adUnit.calls.empty());

    // A second load before the first answered: each gets its own answer.
    unit.Load("id-high", 2);
    Frames(2);
    unit.Load("id-medium", 1);
    // Counted from the second load. The first one would have ended within these frames too, so a
    // single OnLoaded shows that it was dropped.
    Frames(9);
    EXPECT_EQ(
        adUnit.TakeCalls(),
        (Calls{Failed(EAdUnitLoadFailed::_ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY), "OnLoaded"}));
}

TEST_F(DesktopPluginTest, LoadsThatCannotWorkFailAtOnce) {
    def.networks = {3, 4};
    Start();  // AdMob initialised, Facebook not
    struct Case {
        EAdNetworkType::E network;
        std::string id;
        int price;
        int code;
    };
    // Price levels run from 0 to 2, so 3 and -1 lie just outside on either side.
    const Case cases[] = {
        {EAdNetworkType::_FACEBOOK, "id", 2, EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED},
        {EAdNetworkType::_ADMOB, "", 2, EAdUnitLoadFailed::_ERROR_CODE_INVALID_REQUEST},
        {EAdNetworkType::_ADMOB, "id", 3, EAdUnitLoadFailed::_ERROR_INVALID_ARGUMENT},
        {EAdNetworkType::_ADMOB, "id", -1, EAdUnitLoadFailed::_ERROR_INVALID_ARGUMENT},
        // Not a network of this plugin: no unit, every load fails.
        {EAdNetworkType::_HUADS, "id", 2, EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED},
    };
    for (const Case& c : cases) {
        ClientAdUnitType unit(&adUnit);
        EXPECT_EQ(unit.CreateBanner(c.network, EGravity::BOTTOM),
                  c.network != EAdNetworkType::_HUADS);
        unit.Load(c.id, c.price);
        // One frame is enough, as these failures do not wait for the load time.
        Settle();
        EXPECT_EQ(adUnit.TakeCalls(), (Calls{Failed(c.code)}))
            << EAdNetworkType::GetMemberName(c.network) << " '" << c.id << "' " << c.price;
    }
}

// Each network has its own fill per price level and its own load time; what
// is shown says which network and level it is.
TEST_F(DesktopPluginTest, EachNetworkFillsPerPriceLevelAfterItsOwnTime) {
    // The shares are indexed by price level, so the 0.0 belongs to level 2. The load time of 0.25
    // s is 4 frames, with the answer in the 5th.
    def.networkSettings = {{3, {1.0f, 1.0f, 0.0f}, 0.25f}};  // high never fills
    Start();
    ClientAdUnitType unit(&adUnit);
    ASSERT_TRUE(unit.CreateBanner(EAdNetworkType::_ADMOB, EGravity::BOTTOM));
    unit.Load("id-high", 2);
    Frames(5);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{Failed(EAdUnitLoadFailed::_ERROR_CODE_NO_FILL)}));
    unit.Load("id-medium", 1);
    Frames(3);  // 0.19 s: not yet
    EXPECT_TRUE(adUnit.TakeCalls().empty());
    Frames(2);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnLoaded"}));
    unit.Show();
    Settle();
    ASSERT_TRUE(screen->banner);
    EXPECT_EQ(screen->banner->network, EAdNetworkType::_ADMOB);
    EXPECT_EQ(screen->banner->price, 1);
    EXPECT_EQ(def.look.NetworkLabel("_ADMOB", 1), "ADMOB - medium price");
    // A level without a name is shown as its number.
    EXPECT_EQ(def.look.NetworkLabel("_ADMOB", 7), "ADMOB - 7");
}

TEST(DesktopPluginDef, NetworkSettingsNeedThreeSharesOfOne) {
    TestEngine engine;
    eng::LogCapture log;
    const DesktopPluginDef def = DesktopPluginDef::Parse(engine.engine(), R"({
        "failChance": 0.25,
        "networkSettings": [{"network": 3, "fill": [1, 0.5]}, {"network": 4, "fill": [1, 2, 0]},
                            {"network": 5, "fill": [0, 0.5, 1], "loadSeconds": 3}]})",
                                                         "t");
    // One error for each bad entry: network 3 has two shares instead of three, and network 4 has a
    // share above 1. Both fall back to the common failChance of 0.25.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 2);
    EXPECT_EQ(def.FailChance(3, 2), 0.25f);
    EXPECT_EQ(def.FailChance(4, 0), 0.25f);
    // The chance of failure is 1 minus the share: a fill of 0 always fails, and a fill of 1 never
    // does.
    EXPECT_EQ(def.FailChance(5, 0), 1.0f);
    EXPECT_EQ(def.FailChance(5, 2), 0.0f);
    EXPECT_EQ(def.LoadSecondsOf(5), 3.0f);
    EXPECT_EQ(def.LoadSecondsOf(3), def.loadSeconds);
}

TEST_F(DesktopPluginTest, SimulatedFailuresUseTheConfiguredCodes) {
    def.failChance = 1;
    // With a single code in the list the outcome does not depend on the random choice.
    def.failCodes = {EAdUnitLoadFailed::_ERROR_CODE_NO_FILL};
    Start();
    ClientAdUnitType unit(&adUnit);
    ASSERT_TRUE(unit.CreateReward(EAdNetworkType::_ADMOB));
    unit.Load("id", 0);
    Frames(9);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{Failed(EAdUnitLoadFailed::_ERROR_CODE_NO_FILL)}));
    unit.Show();  // nothing loaded: the show fails instead of hanging
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{Failed(EAdUnitLoadFailed::_ERROR_SHOW_ERROR)}));
    EXPECT_FALSE(screen->panel);
}

TEST_F(DesktopPluginTest, ABannerShowsReportsClicksAndGoesQuietly) {
    auto unit = Loaded(/*banner=*/true);
    unit->Show();
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing"}));
    ASSERT_TRUE(screen->banner);
    const eng::Rect strip = screen->banner->rect;
    EXPECT_EQ(strip, DesktopAdLayout::Banner(1280, 720, EGravity::BOTTOM, 0.12f, 6.4f));

    Press(Centre(strip));
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnClicked"}));
    // The y axis points up, with 0 at the bottom edge, so adding to the strip's height moves above
    // it.
    Press({strip.x + strip.w / 2, strip.y + strip.h + 20});  // above the strip
    EXPECT_TRUE(adUnit.calls.empty());

    unit->SetGravity(EGravity::TOP);
    // Changes of place and hiding reach the presenter within the call, so no frame is needed
    // before the check. Only the callbacks wait for one.
    EXPECT_EQ(screen->banner->rect.y, 720 - strip.h);
    unit->Hide();
    EXPECT_FALSE(screen->banner);
    // Hiding keeps the loaded advertisement, so it can be shown again without a new load.
    unit->Show();
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing"}));

    // Our own Destroy is silent, and the unit can load again.
    unit->Destroy();
    EXPECT_FALSE(screen->banner);
    Frames(40);
    EXPECT_TRUE(adUnit.calls.empty());
    unit->Load("id-low", 0);
    Frames(9);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnLoaded"}));
}

TEST_F(DesktopPluginTest, AnInterstitialClosesWithItsButton) {
    auto unit = Loaded(/*banner=*/false);
    unit->Show();
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing"}));
    ASSERT_TRUE(screen->panel);
    // Copied out, because closing resets the panel that holds it.
    const eng::Rect close = screen->panel->closeButton;
    EXPECT_TRUE(screen->panel->rect.Contains(Centre(close)));

    Press({100, 100});  // anywhere else on the advertisement
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnClicked"}));
    // 100 frames are 6.25 s, well beyond the 2 s of autoCloseSeconds, which does not apply while
    // the presenter is interactive.
    Frames(100);  // a player's panel stays until it is closed
    EXPECT_TRUE(screen->panel);
    Press(Centre(close));
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnClosed", "OnDestroy"}));
    EXPECT_FALSE(screen->panel);

    unit->Show();  // closed ads are gone: a new load is needed
    Settle();
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{Failed(EAdUnitLoadFailed::_ERROR_SHOW_ERROR)}));
}

TEST_F(DesktopPluginTest, TheRewardIsEarnedByWatchingToTheEnd) {
    auto early = Loaded(/*banner=*/false, /*reward=*/true);
    early->Show();
    Frames(14);  // the press comes in the 15th frame: 15/16 of the watching time
    EXPECT_GT(screen->rewardLeft, 0);
    Press(Centre(screen->panel->closeButton));
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing", "OnClosed", "OnDestroy"}));

    auto watched = Loaded(/*banner=*/false, /*reward=*/true);
    watched->Show();
    // 16 frames of watching and one more for the answer. OnRewarded is reported before the panel
    // is closed.
    Frames(17);
    EXPECT_EQ(screen->rewardLeft, 0);
    Press(Centre(screen->panel->closeButton));
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}));
}

TEST_F(DesktopPluginTest, WithNobodyToCloseThemFullScreenAdsCloseByThemselves) {
    screen->interactive = false;
    auto unit = Loaded(/*banner=*/false);
    unit->Show();
    Frames(31);  // 2 s is 32 frames
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing"}));
    // The 32nd frame completes the 2 s, and one more lets the answers come up.
    Frames(2);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnClosed", "OnDestroy"}));
}

TEST_F(DesktopPluginTest, OneFullScreenAdAtATime) {
    auto first = Loaded(false);
    auto second = Loaded(false);
    first->Show();
    second->Show();
    Settle();
    // The second show is refused, not queued until the first has closed.
    EXPECT_EQ(adUnit.TakeCalls(),
              (Calls{"OnShowing", Failed(EAdUnitLoadFailed::_ERROR_SHOW_ERROR)}));
    // A unit that goes takes its panel along, and nothing more is heard.
    first.reset();
    EXPECT_FALSE(screen->panel);
    Frames(5);
    EXPECT_TRUE(adUnit.calls.empty());
}

TEST_F(DesktopPluginTest, UnitsMayOutliveThePlugin) {
    auto unit = Loaded(true);
    // Taken now because network() goes through the client, which is about to go. Frames uses it as
    // well, so the waiting and stepping below are done by hand. The pointer stays good only as
    // long as the unit lives.
    DesktopAdNetwork* net = &network();
    client.reset();
    unit->Show();  // the network lives on with its units
    net->WaitIdle();
    engine->Step(kFrame);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing"}));
    unit.reset();
    EXPECT_EQ(engine->engine().Find("DesktopPlugin"), nullptr);
}

TEST(DesktopAdLayout, BannerPlacesByGravity) {
    struct Case {
        EGravity gravity;
        eng::Rect rect;
    };
    // 1280x720: 86 px tall, 550 px wide.
    const Case cases[] = {
        {EGravity::BOTTOM, {365, 0, 550, 86}},    {EGravity::TOP, {365, 634, 550, 86}},
        {EGravity::TOP_LEFT, {0, 634, 550, 86}},  {EGravity::TOP_RIGHT, {730, 634, 550, 86}},
        {EGravity::BOTTOM_LEFT, {0, 0, 550, 86}}, {EGravity::BOTTOM_RIGHT, {730, 0, 550, 86}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopAdLayout::Banner(1280, 720, c.gravity, 0.12f, 6.4f), c.rect)
            << static_cast<int>(c.gravity);
    }
    // Never wider than the screen.
    EXPECT_EQ(DesktopAdLayout::Banner(300, 1000, EGravity::BOTTOM, 0.12f, 6.4f).w, 300);
    const eng::Rect close = DesktopAdLayout::CloseButton(1280, 720);
    // Leaves 18 px to the right edge (1280 - 1262) and to the top (720 - 702).
    EXPECT_EQ(close, (eng::Rect{1190, 630, 72, 72}));
}

TEST(DesktopPluginDef, BadValuesKeepTheirDefaults) {
    TestEngine engine;
    const DesktopPluginDef d;
    struct Case {
        const char* text;
        bool logged;
    };
    // Text that does not parse, or a value of the wrong type, logs an error. A number out of range
    // and an unknown key are passed over without one. In each case the defaults stay.
    const Case cases[] = {
        {"not json", true},
        {"[1, 2]", true},
        {R"({"loadSeconds": "soon"})", true},
        {R"({"failChance": 2})", false},
        {R"({"bannerHeight": 0})", false},
        {R"({"autoCloseSeconds": -1})", false},
        {R"({"failCodes": "x"})", true},
        {R"({"unknown": 1})", false},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        DesktopPluginDef def = DesktopPluginDef::Parse(engine.engine(), c.text, "test.json");
        EXPECT_EQ(def.loadSeconds, d.loadSeconds) << c.text;
        EXPECT_EQ(def.failChance, d.failChance) << c.text;
        EXPECT_EQ(def.bannerHeight, d.bannerHeight) << c.text;
        EXPECT_EQ(def.autoCloseSeconds, d.autoCloseSeconds) << c.text;
        EXPECT_EQ(def.networks, d.networks) << c.text;
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error) > 0, c.logged) << c.text;
    }
    // Good values must get through, otherwise a Parse that ignored its input would pass the cases
    // above.
    DesktopPluginDef good =
        DesktopPluginDef::Parse(engine.engine(), R"({"loadSeconds": 0.25, "networks": [3]})", "t");
    EXPECT_EQ(good.loadSeconds, 0.25f);
    EXPECT_EQ(good.networks, (std::vector<int>{3}));
}

TEST(DesktopPluginUuid, VersionFourText) {
    // Version and variant bits replace those of the input. With all bits clear they give 4 and 8;
    // with all bits set the variant digit f (1111) becomes b (1011).
    EXPECT_EQ(DesktopPlugin::FormatUuid(0, 0), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(DesktopPlugin::FormatUuid(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

}  // namespace

namespace {

TEST(DesktopPluginDef, TheShippedSettingsLoadCleanly) {
    TestEngine engine(TestEngineDef{.assetsDir = TG_TEST_ASSETS_DIR, .dataDir = {}});
    eng::LogCapture log;
    const DesktopPluginDef def = DesktopPluginDef::Load(engine.engine());
    // Warnings count as well, so a shipped settings file that draws either kind of message fails
    // here.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error) + log.CountLevel(eng::LogLevel::Warning), 0);
    EXPECT_GT(def.loadSeconds, 0);
    EXPECT_FALSE(def.networks.empty());
}

}  // namespace

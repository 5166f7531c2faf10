/*
 * Tests the units of the app's own ad networks, whose creatives are pictures downloaded from the
 * local server instead of ads from a plugin. A load requests a creative's files one after another
 * and ends as ready or as failed with a code sent to the server; a show hands the result to a
 * layout, which a recording fake replaces here. Downloads are real I/O, so the tests pump until
 * the unit leaves its loading state. The layouts come from global factories, which each test
 * registers if it needs them and the fixture resets.
 */
#include "service/ads/LoaderAdUnit.h"

#include "AdUnitFixture.h"
#include "service/ads/AdLayouts.h"
#include "service/ads/ExampleBanner.h"
#include "service/ads/ExampleInterstitial.h"
#include "service/ads/ExampleReward.h"
#include "service/ads/ILayoutBanner.h"
#include "service/ads/ILayoutInterstitial.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/net/TOrvant_Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using ads_testing::AdUnitFixture;
using ads_testing::Calls;
using service::EAdNetworkType;
using service::EAdUnitStatus;
using service::ExampleAdUnit;
using service::LoaderAdUnit;

// An empty name means that the creative lacks that file, and by default it has no clip. The
// "toygarage" set here comes back in the tests as the click text handed to the layout.
service::RuleCrossData Creative(const std::string& icon, const std::string& screen,
                                const std::string& video = "") {
    service::TBlock b;
    b.Y = "ad-7";
    b.C = "toygarage";
    b.I = icon;
    b.S = screen;
    b.V = video;
    b.T = "Toy Garage";
    return service::RuleCrossData(b);
}

// Records what the loaders ask of a layout.
class FakeLayout : public service::ILayoutBanner, public service::ILayoutInterstitial {
public:
    void SetGravity(service::EGravity) override {}
    void Show(service::IOnLoaderAdUnit* loader, service::IOnClientAdUnit* adUnit,
              const std::string& urlClick) override {
        calls.push_back("Show(" + urlClick + ")");
        shownLoader = loader;
        shownUnit = adUnit;
    }
    // The overload with a time serves the full-screen ads and the one without it the banner, so
    // the recorded text also shows which of the two was called.
    void Show(service::IOnLoaderAdUnit* loader, service::IOnClientAdUnit* adUnit,
              const std::string& urlClick, int timeShow) override {
        calls.push_back("Show(" + urlClick + "," + std::to_string(timeShow) + ")");
        shownLoader = loader;
        shownUnit = adUnit;
    }
    void Hide() override { calls.push_back("Hide"); }
    void Destroy() override { calls.push_back("Destroy"); }

    Calls calls;
    service::IOnLoaderAdUnit* shownLoader = nullptr;
    service::IOnClientAdUnit* shownUnit = nullptr;
};

class LoaderAdUnitTest : public AdUnitFixture {
protected:
    // The factories capture this fixture and hand out the address of its layout. They are dropped
    // in the destructor's body, which runs before the members are destroyed, so no factory
    // outlives what it points to.
    ~LoaderAdUnitTest() override { service::AdLayouts::Reset(); }

    // One fake stands behind all three kinds, so calls from different units land in a single list
    // in the order they were made. A test that skips this call runs without any layout.
    void RegisterLayouts() {
        service::AdLayouts::SetBannerFactory([this] { return &layout; });
        service::AdLayouts::SetInterstitialFactory([this] { return &layout; });
        service::AdLayouts::SetRewardFactory([this] { return &layout; });
    }
    // Loads `unit` at the high price and waits until it has answered.
    void LoadAndWait(ExampleAdUnit& unit, const service::RuleCrossData* creative) {
        scenario.loader.SetAdUnit(&unit);
        // The 12 is the rule's id, which the show event must later carry as its RuleId.
        unit.Load(2, 12, creative);
        // Also returns when the time limit runs out, so callers check the status themselves before
        // they go on.
        PumpUntil([&] { return unit._eAdUnitStatus() != EAdUnitStatus::_LOADING; }, 5);
    }
    std::string ReportedCode() {
        // The wait has a fixed length because the absence of an event cannot be waited for: "none"
        // means something only after an event would have had time to arrive.
        PumpFor(150);
        auto sent = server.RequestsTo(kLoadFailed);
        return sent.empty() ? "none" : sent.back().Field("ErrorType");
    }

    FakeLayout layout;
};

enum class Kind { Banner, Interstitial, Reward };

std::unique_ptr<ExampleAdUnit> Make(Kind kind, service::IOnAdUnitLoader* loader) {
    switch (kind) {
        case Kind::Banner:
            return std::make_unique<service::ExampleBanner>(EAdNetworkType::_CROSS_PROMOTION,
                                                            ExampleAdUnit::AdUnitIds{}, loader);
        case Kind::Interstitial:
            return std::make_unique<service::ExampleInterstitial>(
                EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitIds{}, loader);
        // Leaves the switch for the return below, so the function returns a unit on every path.
        case Kind::Reward:
            break;
    }
    return std::make_unique<service::ExampleReward>(EAdNetworkType::_CROSS_PROMOTION,
                                                    ExampleAdUnit::AdUnitIds{}, loader);
}

// Which pictures a creative names, which download fails, and what the unit
// reports: loaded, or the failure code sent to the server.
TEST_F(LoaderAdUnitTest, OwnNetworkLoadChains) {
    struct Case {
        const char* name;
        Kind kind;
        std::optional<service::RuleCrossData> creative;
        const char* failingPath;  // answered 404; "" none
        const char* reported;     // the load-failed event's code; "none" when loaded
        Calls downloads;
    };
    // The code tells where the chain stopped: 100 before any download, 101 at the icon, 102 at the
    // screen after an icon, and 103 at a banner's lone screen or a reward's clip. The first
    // failure ends the chain, so with i3.png failing s3.png is not requested. A banner accepts a
    // screen without an icon, while an interstitial refuses it with 100. A reward finds its clip
    // missing only after both pictures have been fetched.
    const Case cases[] = {
        {"banner: icon and screen",
         Kind::Banner,
         Creative("i1.png", "s1.png"),
         "",
         "none",
         {"/img/i1.png", "/img/s1.png"}},
        {"banner: screen only", Kind::Banner, Creative("", "s2.png"), "", "none", {"/img/s2.png"}},
        {"banner: no path", Kind::Banner, Creative("", ""), "", "100", {}},
        {"banner: no creative", Kind::Banner, std::nullopt, "", "100", {}},
        {"banner: icon fails",
         Kind::Banner,
         Creative("i3.png", "s3.png"),
         "/img/i3.png",
         "101",
         {"/img/i3.png"}},
        {"banner: screen fails",
         Kind::Banner,
         Creative("i4.png", "s4.png"),
         "/img/s4.png",
         "102",
         {"/img/i4.png", "/img/s4.png"}},
        {"banner: screen only fails",
         Kind::Banner,
         Creative("", "s5.png"),
         "/img/s5.png",
         "103",
         {"/img/s5.png"}},
        {"interstitial: icon and screen",
         Kind::Interstitial,
         Creative("i6.png", "s6.png"),
         "",
         "none",
         {"/img/i6.png", "/img/s6.png"}},
        {"interstitial: screen only", Kind::Interstitial, Creative("", "s7.png"), "", "100", {}},
        {"interstitial: no creative", Kind::Interstitial, std::nullopt, "", "100", {}},
        {"interstitial: screen fails",
         Kind::Interstitial,
         Creative("i8.png", "s8.png"),
         "/img/s8.png",
         "102",
         {"/img/i8.png", "/img/s8.png"}},
        {"reward: pictures and clip",
         Kind::Reward,
         Creative("i9.png", "s9.png", "v9.png"),
         "",
         "none",
         {"/img/i9.png", "/img/s9.png", "/img/v9.png"}},
        {"reward: clip fails",
         Kind::Reward,
         Creative("ia.png", "sa.png", "va.png"),
         "/img/va.png",
         "103",
         {"/img/ia.png", "/img/sa.png", "/img/va.png"}},
        {"reward: no clip",
         Kind::Reward,
         Creative("ib.png", "sb.png"),
         "",
         "103",
         {"/img/ib.png", "/img/sb.png"}},
        {"reward: icon fails",
         Kind::Reward,
         Creative("ic.png", "sc.png", "vc.png"),
         "/img/ic.png",
         "101",
         {"/img/ic.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request log and the faults live in the server, which all cases share. Left in place,
        // they would add an earlier case's downloads to this one's list.
        server.ClearRequests();
        server.ClearFaults();
        if (*c.failingPath) server.AddFault({c.failingPath, devserver::FaultKind::Status404});
        ads_testing::FakeScenario scenario;
        auto unit = Make(c.kind, &scenario.loader);
        scenario.loader.SetAdUnit(unit.get());
        // The pointer leads into the case table, which outlives the unit and its downloads; a case
        // with no creative passes null.
        unit->Load(2, 12, c.creative ? &*c.creative : nullptr);
        PumpUntil([&] { return unit->_eAdUnitStatus() != EAdUnitStatus::_LOADING; }, 5);

        const bool loaded = std::string(c.reported) == "none";
        EXPECT_EQ(unit->_eAdUnitStatus(), loaded ? EAdUnitStatus::_READY : EAdUnitStatus::_FAILED);
        EXPECT_EQ(ReportedCode(), c.reported);
        Calls downloads;
        for (const auto& r : server.Requests())
            if (r.path.rfind("/img/", 0) == 0) downloads.push_back(r.path);
        EXPECT_EQ(downloads, c.downloads);
        // A failed own rule is handed back to the scenario at its only price.
        if (!loaded) {
            EXPECT_EQ(scenario.calls, (Calls{"OnShowing(2)", "GetNewScenario"}));
        }
        // Only rewarded own ads report their loads.
        EXPECT_EQ(server.CountTo("/events/api/ETAdLoaded"), loaded && c.kind == Kind::Reward);
    }
}

TEST_F(LoaderAdUnitTest, ABannerShowsThroughTheLayoutAndReportsItsFirstShowOnly) {
    RegisterLayouts();
    service::ExampleBanner banner(EAdNetworkType::_CROSS_PROMOTION, {}, &scenario.loader);
    const auto creative = Creative("", "s.png");
    LoadAndWait(banner, &creative);
    ASSERT_EQ(banner._eAdUnitStatus(), EAdUnitStatus::_READY);
    auto* loader = dynamic_cast<LoaderAdUnit*>(banner._clientAdUnit());
    ASSERT_NE(loader, nullptr);
    // A creative without an icon fills the screen-only picture and leaves the icon null.
    EXPECT_NE(loader->GetScreenOnly(), nullptr);
    EXPECT_EQ(loader->GetIcon(), nullptr);
    EXPECT_EQ(loader->GetTitle(), "Toy Garage");
    scenario.Take();

    EXPECT_EQ(banner.Show(), EAdUnitStatus::_READY);
    banner.Hide();
    banner.Show();
    // Both shows reach the layout, but the checks below find one OnShowing and one show event:
    // hiding a banner and showing it again does not count as a new show.
    EXPECT_EQ(layout.calls, (Calls{"Show(toygarage)", "Hide", "Show(toygarage)"}));
    EXPECT_EQ(layout.shownUnit, &banner);
    EXPECT_EQ(scenario.Take(), (Calls{"OnShowing(99)"}));
    EXPECT_EQ(Sent(kShow), 1);
    EXPECT_EQ(server.RequestsTo(kShow).at(0).Field("RuleId"), "12");

    // Destroying the banner releases its downloaded picture and passes the call on to the layout.
    banner.Destroy();
    EXPECT_EQ(loader->GetScreenOnly(), nullptr);
    EXPECT_EQ(layout.calls.back(), "Destroy");
}

TEST_F(LoaderAdUnitTest, FullScreenAdsShowWithTheirTimes) {
    RegisterLayouts();
    service::ExampleInterstitial inter(EAdNetworkType::_EXCHANGE, {}, &scenario.loader);
    const auto creative = Creative("i.png", "s.png", "v.png");
    LoadAndWait(inter, &creative);
    ASSERT_EQ(inter.Show(), EAdUnitStatus::_READY);
    service::ExampleReward reward(EAdNetworkType::_ZELO_ADVERTISING, {}, &scenario.loader);
    LoadAndWait(reward, &creative);
    ASSERT_EQ(reward.Show(), EAdUnitStatus::_READY);
    // The interstitial is shown with a time of 3 and the reward with 5. Both use network types
    // other than the one in the tests above, so this also checks that those types go through the
    // same loader.
    EXPECT_EQ(layout.calls, (Calls{"Show(toygarage,3)", "Show(toygarage,5)"}));
    auto* loader = dynamic_cast<LoaderAdUnit*>(reward._clientAdUnit());
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->GetVideoClip(), nullptr);
}

// Without a service UI no layout exists: the show fails on the next frame
// like a network's, and the interstitial is ended, not waited for.
TEST_F(LoaderAdUnitTest, WithoutALayoutTheShowFailsNextFrame) {
    service::ExampleInterstitial inter(EAdNetworkType::_CROSS_PROMOTION, {}, &scenario.loader);
    const auto creative = Creative("i.png", "s.png");
    LoadAndWait(inter, &creative);
    scenario.Take();
    // The call still answers ready: the missing layout is reported later through the queue, which
    // is why nothing is recorded until the step.
    ASSERT_EQ(inter.Show(), EAdUnitStatus::_READY);
    EXPECT_TRUE(scenario.calls.empty());
    engine.Step();
    EXPECT_EQ(scenario.Take(), (Calls{"OnShowFailed"}));
    EXPECT_EQ(inter._eAdUnitStatus(), EAdUnitStatus::_FAILED);
}

// A creative's downloads still under way when the next load starts are not
// taken for the new one's.
TEST_F(LoaderAdUnitTest, ALaterLoadDropsTheEarlierDownloads) {
    server.AddFault({"/img/slow.png", devserver::FaultKind::Delay, 1, 0, 300});
    service::ExampleBanner banner(EAdNetworkType::_CROSS_PROMOTION, {}, &scenario.loader);
    scenario.loader.SetAdUnit(&banner);
    const auto slow = Creative("", "slow.png");
    // Starts a download that the server holds back for 300, so it is still under way when the
    // banner is destroyed and loaded again.
    banner.Load(2, 1, &slow);
    banner.Destroy();
    const auto quick = Creative("", "");
    banner.Load(2, 2, &quick);
    // The second creative names no picture, so it fails inside the call, before the slow reply can
    // arrive.
    ASSERT_EQ(banner._eAdUnitStatus(), EAdUnitStatus::_FAILED);
    // Waits well past the delay of 300. If the late picture were taken for the second load's, the
    // status would leave failed here.
    PumpFor(500);
    EXPECT_EQ(banner._eAdUnitStatus(), EAdUnitStatus::_FAILED);
}

}  // namespace

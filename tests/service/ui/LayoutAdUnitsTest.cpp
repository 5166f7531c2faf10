#include "service/ui/LayoutAdUnits.h"

#include "AdLayoutsFixture.h"
#include "engine/core/Log.h"
#include "service/ads/AdLayouts.h"
#include "service/core/dbLocal.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/LayoutBanner.h"
#include "service/ui/LayoutInterstitial.h"
#include "service/ui/LayoutSettings.h"

#include <gtest/gtest.h>

namespace {

using service::EAdClickGate;
using service::EContentRating;
using service::LayoutAdUnits;
using service::LayoutBanner;
using service_ui_test::AdUI;
using service_ui_test::FakeLoader;
using service_ui_test::RecordingAdUnit;
using Calls = std::vector<std::string>;

// A shown banner of the given click path, with the gate as the settings say.
struct ShownBanner {
    explicit ShownBanner(const std::string& urlClick, AdUI::Def def = {}) : ads(def) {
        banner = dynamic_cast<LayoutBanner*>(service::AdLayouts::Banner());
        ads.ui.e.Step();
        banner->Show(&loader, &unit, urlClick);
        ads.ui.e.Step();
    }
    void Tap() { ads.TapOn(*banner->mh_coll2DRedirect); }

    AdUI ads;
    LayoutBanner* banner = nullptr;
    FakeLoader loader = FakeLoader::Standard();
    RecordingAdUnit unit;
};

AdUI::Def GateOff() {
    AdUI::Def def;
    def.gate = EAdClickGate::_OFF;
    return def;
}

// The page is the click domain plus the ad's path; only a plain web or store
// address opens. The click is reported either way.
TEST(LayoutAdUnits, OpensOnlyCheckedUrls) {
    struct Case {
        const char* domain;
        const char* path;
        bool opens;
    };
    const Case kCases[] = {
        {"https://click.example/", "ad?id=1", true},
        {"http://click.example/r/", "42", true},
        {"market://", "details?id=com.toy.trucks", true},
        {"https://click.example/", "ad id=1", false},   // whitespace
        {"https://click.example/", "ad\nid=1", false},  // control character
        {"https://click.example/", "a\x7f", false},     // delete
        {"https://", "", false},                        // (no path: nothing at all)
        {"https://", "/only/a/path", false},            // no host
        {"javascript:", "alert(1)", false},             // not a web URL
        {"file:///", "etc/passwd", false},
        {"ftp://files.example/", "x", false},
        {"", "https://elsewhere.example/x", true},  // empty domain keeps the default
    };
    for (const Case& c : kCases) {
        ShownBanner ad(c.path, GateOff());
        LayoutAdUnits::SetUrlDomins("https://first.example/");
        if (*c.domain) LayoutAdUnits::SetUrlDomins(c.domain);
        eng::LogCapture log;
        ad.Tap();
        const bool reported = *c.path != '\0';
        EXPECT_EQ(ad.unit.calls, reported ? Calls{"OnClicked"} : Calls{}) << c.domain << c.path;
        const std::string expected =
            (*c.domain ? std::string(c.domain) : "https://first.example/") + c.path;
        EXPECT_EQ(ad.ads.opened(),
                  c.opens ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << c.domain << c.path;
        if (reported && !c.opens) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not opened")) << c.domain << c.path;
            EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "\n")) << "one line in the log";
        }
    }
}

TEST(LayoutAdUnits, TheClickDomainStartsAtTheDefaultInEveryEngine) {
    {
        ShownBanner ad("x", GateOff());
        LayoutAdUnits::SetUrlDomins("https://changed.example/");
    }
    ShownBanner ad("x", GateOff());
    EXPECT_EQ(LayoutAdUnits::_domenUrlClick(), LayoutAdUnits::kDefaultDomenUrlClick);
}

// The click domain the init reply stored is the one clicks go to.
TEST(LayoutAdUnits, ClicksGoToTheStoredClickDomain) {
    ShownBanner ad("ad?id=5", GateOff());
    service::dbLocal::Create();
    service::dbLocal::_this()->_domenUrlClick("http://127.0.0.1:8765/click/");
    ad.Tap();
    EXPECT_EQ(ad.ads.opened(), std::vector<std::string>{"http://127.0.0.1:8765/click/ad?id=5"});
}

TEST(AdClickAsksGate, FollowsTheSettingAndTheRating) {
    struct Case {
        EAdClickGate gate;
        EContentRating rating;
        bool asks;
    };
    for (Case c : {Case{EAdClickGate::_BY_RATING, EContentRating::_CHILDREN, true},
                   Case{EAdClickGate::_BY_RATING, EContentRating::_TEEN, false},
                   Case{EAdClickGate::_BY_RATING, EContentRating::_ADULT, false},
                   Case{EAdClickGate::_ON, EContentRating::_ADULT, true},
                   Case{EAdClickGate::_OFF, EContentRating::_CHILDREN, false},
                   Case{static_cast<EAdClickGate>(9), EContentRating::_ADULT, true}}) {
        EXPECT_EQ(service::AdClickAsksGate(c.gate, c.rating), c.asks)
            << static_cast<int>(c.gate) << " " << static_cast<int>(c.rating);
    }
}

// A children's app: the tap is reported at once, the page opens only after
// an adult answered the gate.
TEST(LayoutAdUnits, AChildsTapAsksTheGateBeforeThePageOpens) {
    for (bool rightAnswer : {true, false}) {
        ShownBanner ad("ad?id=1");
        ad.Tap();
        EXPECT_EQ(ad.unit.calls, Calls{"OnClicked"});
        EXPECT_TRUE(ad.ads.opened().empty());
        EXPECT_TRUE(ad.banner->gateAsking());
        auto* gate =
            dynamic_cast<service::FrameParentControl*>(service::FrameParentControl::_this());
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(gate->gameObject().activeInHierarchy());
        // The game under the gate takes no taps.
        EXPECT_EQ(ad.ads.ui.blockers->fullScreenUsers(), 1);
        // More taps on the banner area hit the gate, not the ad.
        ad.Tap();
        EXPECT_EQ(ad.unit.calls, Calls{"OnClicked"});

        ad.ads.ui.e.Steps(150, 0.01);  // the gate slides in
        gate->Answer(rightAnswer ? gate->_rndAnswer() : service::FrameParentControl::kAnswerClosed);
        ad.ads.ui.e.Steps(300, 0.01);  // and out
        EXPECT_FALSE(ad.banner->gateAsking());
        EXPECT_EQ(ad.ads.opened(),
                  rightAnswer
                      ? std::vector<std::string>{std::string(LayoutAdUnits::kDefaultDomenUrlClick) +
                                                 "ad?id=1"}
                      : std::vector<std::string>{});
        EXPECT_EQ(ad.ads.ui.blockers->fullScreenUsers(), 0);
        EXPECT_EQ(ad.unit.calls, Calls{"OnClicked"});
    }
}

// Once the settings screen is built its own gate is the gate's single
// instance, hidden inside that screen; the ad asks one that can come up.
TEST(LayoutAdUnits, TheGateComesUpAfterTheSettingsScreenWasBuilt) {
    ShownBanner ad("ad?id=1");
    service::LayoutSettings::Create();
    auto* nested = dynamic_cast<service::FrameParentControl*>(service::FrameParentControl::_this());
    ASSERT_NE(nested, nullptr);
    ASSERT_FALSE(nested->transform().parent()->gameObject().activeInHierarchy());

    ad.Tap();
    auto* gate = dynamic_cast<service::FrameParentControl*>(service::FrameParentControl::_this());
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(gate, nested);
    EXPECT_TRUE(gate->gameObject().activeInHierarchy());
    ad.ads.ui.e.Steps(150, 0.01);
    gate->Answer(gate->_rndAnswer());
    ad.ads.ui.e.Steps(300, 0.01);
    EXPECT_EQ(ad.ads.opened().size(), 1u);
    EXPECT_EQ(ad.ads.ui.blockers->fullScreenUsers(), 0);
}

// The interstitial's picture, icon and install button all lead to the page.
TEST(LayoutAdUnits, EveryRedirectOfTheInterstitialOpensThePage) {
    AdUI ads(GateOff());
    auto* card = dynamic_cast<service::LayoutInterstitial*>(service::AdLayouts::Interstitial());
    FakeLoader loader = FakeLoader::Standard();
    RecordingAdUnit unit;
    card->Show(&loader, &unit, "ad?id=9", 3);
    ads.ui.e.Step();
    for (const eng::BoxCollider2D* box :
         {card->mh_boxScreen, card->mh_boxIcon, card->mh_boxButtonInstallLandscape}) {
        ads.TapOn(*box);
    }
    EXPECT_EQ(unit.calls, (Calls{"OnClicked", "OnClicked", "OnClicked"}));
    EXPECT_EQ(ads.opened().size(), 3u);
}

}  // namespace

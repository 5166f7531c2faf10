/*
 * Runs the full-screen ad cards, plain and rewarded, through their countdown and checks when they
 * can be closed and what the ad unit is told. Card fetches either kind from AdLayouts and handles
 * both as LayoutInterstitial, stepping the engine in fixed short frames. Time is counted from
 * Show, so a test shows the card first and runs the clock afterwards. The unit records its calls
 * in order, and that order is part of what is checked. The sizing tests compare the pictures with
 * the screen in both orientations.
 */
#include "service/ui/LayoutInterstitial.h"

#include "AdLayoutsFixture.h"
#include "service/ads/AdLayouts.h"
#include "service/net/AdLayoutSizes.h"
#include "service/ui/LayoutReward.h"

#include <gtest/gtest.h>

namespace {

using service::LayoutInterstitial;
using service_ui_test::AdUI;
using service_ui_test::FakeLoader;
using service_ui_test::RecordingAdUnit;
using Calls = std::vector<std::string>;

// Frame length in seconds, short enough to stop close to either side of a whole second.
constexpr double kDt = 0.05;

struct Card {
    explicit Card(bool reward, AdUI::Def def = {}) : ads(def) {
        service::ILayoutInterstitial* made =
            reward ? service::AdLayouts::Reward() : service::AdLayouts::Interstitial();
        // Stays null if the layout was not made or is of another type.
        layout = dynamic_cast<LayoutInterstitial*>(made);
    }
    void Show(int timeShow) {
        // The layout gets the addresses of members of this Card, so they live as long as the
        // engine that uses them. `elapsed` is not reset here, so a Card is meant for one Show.
        layout->Show(&loader, &unit, "ad?id=7", timeShow);
        ads.ui.e.Step(kDt);  // the posted work runs
    }
    // Steps until `seconds` have passed since the card came up.
    void RunTo(double seconds) {
        // The half frame absorbs rounding: ten steps of 0.05 may add up to slightly less than 0.5,
        // and without it an eleventh would run. `seconds` is counted from the Show, not from the
        // previous RunTo.
        while (elapsed + kDt / 2 < seconds) {
            ads.ui.e.Step(kDt);
            elapsed += kDt;
        }
    }
    bool crossShown() const { return layout->mh_spRenButtonClosedIcon->gameObject().activeSelf(); }

    AdUI ads;
    LayoutInterstitial* layout = nullptr;
    FakeLoader loader = FakeLoader::Standard();
    RecordingAdUnit unit;
    double elapsed = 0;
};

TEST(LayoutInterstitial, TheCloseButtonWorksOnlyAfterTheCountdown) {
    Card card(false);
    ASSERT_NE(card.layout, nullptr);
    card.Show(3);
    ASSERT_TRUE(card.layout->shown());
    EXPECT_EQ(card.ads.ui.blockers->fullScreenUsers(), 1);

    struct Moment {
        double at;
        const char* text;
        bool closable;
    };
    // The text reads as the time left, rounded up: at 0.5 s of 3 there are 2.5 left, shown as 3,
    // and at 2.9 s the remaining 0.1 still shows 1. The cross takes the timer's place only when
    // the count is at 0.
    for (Moment m : {Moment{0.5, "3", false}, Moment{1.5, "2", false}, Moment{2.5, "1", false},
                     Moment{2.9, "1", false}, Moment{3.2, "0", true}}) {
        card.RunTo(m.at);
        EXPECT_EQ(card.layout->mh_textTimer->text, m.text) << m.at;
        EXPECT_EQ(card.layout->closable(), m.closable) << m.at;
        EXPECT_EQ(card.crossShown(), m.closable) << m.at;
        EXPECT_EQ(card.layout->mh_textTimer->gameObject().activeSelf(), !m.closable) << m.at;
    }

    // A tap on the locked close does nothing; after the countdown it closes.
    card.ads.TapOn(*card.layout->mh_boxButtonClosed);
    // The whole list is compared, so it also proves that nothing was reported during the
    // countdown.
    EXPECT_EQ(card.unit.calls, (Calls{"OnClosed", "OnShowing", "OnDestroy"}));
    EXPECT_FALSE(card.layout->shown());
    EXPECT_EQ(card.layout->_adUnit(), nullptr);
    EXPECT_EQ(card.ads.ui.blockers->fullScreenUsers(), 0);
    // A closed card no longer holds on to the downloaded picture.
    EXPECT_EQ(card.layout->mh_spRenScreen->sprite, nullptr);
    // The loader's own Hide afterwards reports nothing more.
    card.layout->Hide();
    // The ad unit was forgotten on closing, so the later Hide has nobody to report to.
    EXPECT_EQ(card.unit.calls.size(), 3u);
}

TEST(LayoutInterstitial, ALockedCloseTapReportsNothing) {
    Card card(false);
    card.Show(3);
    card.RunTo(1);
    // Tapped with 2 of the 3 seconds left: the button's box is there but has no effect yet.
    card.ads.TapOn(*card.layout->mh_boxButtonClosed);
    EXPECT_TRUE(card.unit.calls.empty());
    EXPECT_TRUE(card.layout->shown());
}

// A reward is earned when its time is up, and only then can it be closed.
TEST(LayoutReward, PaysAfterItsFiveSecondsThenCloses) {
    Card card(true);
    ASSERT_NE(dynamic_cast<service::LayoutReward*>(card.layout), nullptr);
    card.Show(5);
    card.RunTo(4.9);
    EXPECT_TRUE(card.unit.calls.empty());
    EXPECT_FALSE(card.layout->closable());
    card.RunTo(5.2);
    // The reward comes from the elapsed time alone, before a tap, and is reported once.
    EXPECT_EQ(card.unit.calls, Calls{"OnRewarded"});
    card.ads.TapOn(*card.layout->mh_boxButtonClosed);
    // Closing adds the same three calls as on a plain card, after the reward.
    EXPECT_EQ(card.unit.calls, (Calls{"OnRewarded", "OnClosed", "OnShowing", "OnDestroy"}));
}

TEST(LayoutReward, HiddenBeforeItsTimePaysNothing) {
    Card card(true);
    card.Show(5);
    card.RunTo(2);
    card.layout->Hide();
    // Runs well past the 5 seconds, so a countdown that went on after hiding would show up as a
    // reward.
    card.RunTo(8);
    // Hide from outside reports only OnShowing, while the close button also reports OnClosed and
    // OnDestroy.
    EXPECT_EQ(card.unit.calls, Calls{"OnShowing"});
}

TEST(LayoutInterstitial, WithoutBothPicturesNothingShowsOrReports) {
    Card card(false);
    // Removed before Show, with the large picture still there, so one missing picture is enough to
    // keep the card away.
    card.loader.icon = nullptr;
    card.Show(3);
    EXPECT_FALSE(card.layout->shown());
    // Hiding a card that never came up must not report OnShowing or lower the blocker count.
    card.layout->Hide();
    EXPECT_TRUE(card.unit.calls.empty());
    EXPECT_EQ(card.ads.ui.blockers->fullScreenUsers(), 0);
}

// The picture spans the screen's width in portrait and is 1.48 tall in
// landscape; the icon is 0.233 and 0.38 tall. Server sizes that disagree
// with the downloaded pictures do not scale them off the screen.
TEST(LayoutInterstitial, PicturesSizedPerOrientation) {
    // A `pictureHeight` of 0 means the picture is fitted to the screen's width, so the width is
    // checked instead.
    struct Case {
        int width, height;
        float pictureHeight, iconHeight;
        bool portraitInstall;
        float serverIcon, serverHeight, serverWidth;
    };
    // Each orientation is run with two very different sets of server sizes and the same expected
    // result.
    for (Case c : {Case{720, 1280, 0, 0.233f, true, 128, 200, 400},
                   Case{1280, 720, 1.48f, 0.38f, false, 128, 200, 400},
                   Case{720, 1280, 0, 0.233f, true, 0.3f, 1.2f, 1.6f},
                   Case{1280, 720, 1.48f, 0.38f, false, 0.3f, 1.2f, 1.6f}}) {
        AdUI::Def def;
        def.ui.width = c.width;
        def.ui.height = c.height;
        Card card(false, def);
        // Set after the layout exists but before Show, so the sizes have to be taken into account
        // when the card is shown.
        service::AdLayoutSizes::Set(c.serverIcon, c.serverHeight, c.serverWidth);
        card.Show(3);
        ASSERT_TRUE(card.layout->shown());
        const float screenWidth = card.ads.ui.layouts->_screenFullSize().x;
        const eng::Vec2 picture = card.layout->mh_spRenScreen->sprite->size();
        if (c.pictureHeight > 0) {
            EXPECT_FLOAT_EQ(picture.y, c.pictureHeight);
        } else {
            EXPECT_FLOAT_EQ(picture.x, screenWidth);
        }
        EXPECT_FLOAT_EQ(card.layout->mh_boxScreen->size.x, picture.x);
        // The picture hangs down from its top edge, so its box is centred half a height below that
        // point.
        EXPECT_FLOAT_EQ(card.layout->mh_boxScreen->offset.y, -picture.y / 2);
        EXPECT_FLOAT_EQ(card.layout->mh_spRenIcon->sprite->size().y, c.iconHeight);
        // The icon is square, so its box is as wide as the icon is tall.
        EXPECT_FLOAT_EQ(card.layout->mh_boxIcon->size.x, c.iconHeight);
        EXPECT_FLOAT_EQ(card.layout->mh_spRenFonBotton.m_spRen->size.x, screenWidth);
        EXPECT_EQ(card.layout->mh_spRenButtonInstallPortrait->gameObject().activeSelf(),
                  c.portraitInstall);
        EXPECT_EQ(card.layout->mh_spRenButtonInstallLandscape->gameObject().activeSelf(),
                  !c.portraitInstall);
        EXPECT_EQ(card.layout->mh_textTitle->text, "Toy Trucks");
        EXPECT_EQ(card.layout->mh_textDesc->text, "Build and race your own trucks!");
    }
}

// Before the server's sizes arrive, the pictures' own sizes are used.
TEST(LayoutInterstitial, WithoutServerSizesThePicturesOwnAreUsed) {
    AdUI::Def def;
    def.ui.width = 720;
    def.ui.height = 1280;
    Card card(false, def);
    card.Show(3);
    ASSERT_TRUE(card.layout->shown());
    EXPECT_FLOAT_EQ(card.layout->mh_spRenScreen->sprite->size().x,
                    card.ads.ui.layouts->_screenFullSize().x);
    // The icon has the same height as with server sizes, so a card shown early looks no different.
    EXPECT_FLOAT_EQ(card.layout->mh_spRenIcon->sprite->size().y, 0.233f);
}

}  // namespace

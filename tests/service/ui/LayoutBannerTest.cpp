/*
 * Drives the banner through AdLayouts with fake loaders and a recording ad unit, and checks its
 * geometry, its contents and how it treats overtaken requests. Show only posts its work, so a test
 * steps the engine before it reads the result. One height share fixes the banner's size, and
 * pictures, backdrop and blockers have to follow it. The blockers count the banner as a user while
 * it is shown.
 */
#include "service/ui/LayoutBanner.h"

#include "AdLayoutsFixture.h"
#include "engine/core/Log.h"
#include "service/ads/AdLayouts.h"
#include "service/net/AdLayoutSizes.h"

#include <gtest/gtest.h>

namespace {

using service::EGravity;
using service::LayoutBanner;
using service_ui_test::AdUI;
using service_ui_test::FakeLoader;
using service_ui_test::RecordingAdUnit;

// A screen 1.5 times as wide as tall: xLeft is -1.5.
AdUI::Def Wide(float share = 0.0781f) {
    // The share is a fraction of the screen's height, which is 2 units here: 0.0781 gives a banner
    // 0.1562 tall. A share of 0 stands for a height that is not known yet.
    AdUI::Def def;
    def.ui.width = 1080;
    def.ui.height = 720;
    def.bannerShare = share;
    return def;
}

// The banner as the ads code reaches it, laid out (the layout's work runs on
// the next frame).
LayoutBanner* MadeBanner(AdUI& ads) {
    // The banner is fetched before the step, because fetching it is what queues the layout work.
    service::ILayoutBanner* banner = service::AdLayouts::Banner();
    ads.ui.e.Step();
    // Null when there is no banner or it is of another type, so one check by the caller covers
    // both.
    return dynamic_cast<LayoutBanner*>(banner);
}

TEST(LayoutBanner, LaidOutFromTheBannerHeightShare) {
    AdUI ads(Wide());
    // Set before the banner is made, since its first layout already works out the picture scales
    // from these sizes.
    service::AdLayoutSizes::Set(200, 1280, 128, 200, 400);
    LayoutBanner* banner = MadeBanner(ads);
    ASSERT_NE(banner, nullptr);
    ASSERT_FLOAT_EQ(ads.ui.layouts->_xLeft(), -1.5f);

    const float h = banner->_bannerHeight();
    EXPECT_FLOAT_EQ(h, 0.1562f);
    // The background is 6.4 times as wide as it is tall: 6.4 * 0.1562 = 0.99968. That is 3.2 h on
    // each side of the centre, the distance the picture positions below build on.
    EXPECT_FLOAT_EQ(banner->mh_spRenBackground->size.x, 0.99968f);
    EXPECT_FLOAT_EQ(banner->mh_spRenBackground->size.y, h);
    EXPECT_EQ(banner->mh_textTitle->fontSize, 20);
    EXPECT_FLOAT_EQ(banner->mh_textTitle->transform().localPosition().y, 0.6f * h);
    // Every picture is drawn h tall.
    EXPECT_FLOAT_EQ(banner->_iconHeightUnit(), 128 / h);
    // Pixels per unit are the picture's pixel height over h: 200 / 0.1562 is about 1280, so 200
    // pixels come out h units tall.
    EXPECT_FLOAT_EQ(banner->_screenHeightUnit(), 200 / h);
    EXPECT_FLOAT_EQ(banner->_screenIOHeightUnit(), 200 / h);
    EXPECT_FLOAT_EQ(banner->mh_spRenButtonInstall->sprite->size().y, h);
    EXPECT_FLOAT_EQ(banner->mh_spRenDizoRiz->sprite->size().y, 0.1f * h);
    EXPECT_FLOAT_EQ(banner->mh_coll2DRedirect->offset.y, 0.5f * h);
    EXPECT_FLOAT_EQ(banner->mh_spRenScreen->transform().localPosition().x, -3.2f * h);
    // The wide picture starts at the left end, -3.2 h, and the icon sits 1.01 h in from the right
    // end: 2.19 * 0.1562 is about 0.342.
    EXPECT_FLOAT_EQ(banner->mh_spRenIcon->transform().localPosition().x, 3.2f * h - 1.01f * h);

    struct Case {
        EGravity gravity;
        eng::Vec2 at;
    };
    // The banner's origin is at the middle of its bottom edge. At the top it therefore lies at 1 -
    // 0.1562 = 0.8438 and at the bottom at -1. In a corner, x is 1.5 less half the width: 1.5 -
    // 0.49984 = 1.00016.
    for (Case c : {Case{EGravity::TOP, {0, 0.8438f}}, Case{EGravity::BOTTOM, {0, -1}},
                   Case{EGravity::TOP_LEFT, {-1.00016f, 0.8438f}},
                   Case{EGravity::TOP_RIGHT, {1.00016f, 0.8438f}},
                   Case{EGravity::BOTTOM_LEFT, {-1.00016f, -1}},
                   Case{EGravity::BOTTOM_RIGHT, {1.00016f, -1}}}) {
        banner->SetGravity(c.gravity);
        const eng::Vec3 at = banner->mh_trans->localPosition();
        EXPECT_NEAR(at.x, c.at.x, 1e-5f) << static_cast<int>(c.gravity);
        EXPECT_NEAR(at.y, c.at.y, 1e-5f) << static_cast<int>(c.gravity);
    }
    // Other values leave it where it was.
    banner->SetGravity(static_cast<EGravity>(6));
    // The last valid case was BOTTOM_RIGHT, so its x has to be unchanged.
    EXPECT_NEAR(banner->mh_trans->localPosition().x, 1.00016f, 1e-5f);

    // The backdrop and the blockers take the same strip.
    auto* fon = ads.ui.layouts->mc_layoutBannerFon;
    EXPECT_FLOAT_EQ(fon->_bannerHeight(), h);
    EXPECT_FLOAT_EQ(ads.ui.blockers->mh_colliderBanner_2D->size.y, h);
}

TEST(LayoutBanner, ShowsTheFormItsLoaderHas) {
    AdUI ads;
    // Sizes that disagree with the pictures: each is still drawn h tall.
    service::AdLayoutSizes::Set(0.25f, 0.5f, 0.12f, 0.2f, 0.6f);
    LayoutBanner* banner = MadeBanner(ads);
    const float h = banner->_bannerHeight();
    RecordingAdUnit unit;

    // The banner keeps the addresses it is given, so loader and unit must outlive the frames that
    // use them.
    FakeLoader standard = FakeLoader::Standard();
    banner->Show(&standard, &unit, "ad?id=1");
    EXPECT_FALSE(banner->shown());  // on the main thread's next turn
    ads.ui.e.Step();
    ASSERT_TRUE(banner->shown());
    EXPECT_TRUE(banner->mh_objTypeStandart->activeSelf());
    EXPECT_FALSE(banner->mh_objTypeImageOnly->activeSelf());
    EXPECT_EQ(banner->mh_spRenIcon->sprite->texture(), standard.icon);
    EXPECT_FLOAT_EQ(banner->mh_spRenIcon->sprite->size().y, h);
    EXPECT_FLOAT_EQ(banner->mh_spRenScreen->sprite->size().y, h);
    EXPECT_EQ(banner->mh_textTitle->text, "Toy Trucks");
    EXPECT_EQ(ads.ui.blockers->bannerUsers(), 1);

    FakeLoader imageOnly;
    // Only the single wide picture is set, which makes the banner switch from the standard form to
    // the image-only one.
    imageOnly.screenOnly = service_ui_test::Picture(640, 100);
    banner->Show(&imageOnly, &unit, "ad?id=2");
    ads.ui.e.Step();
    EXPECT_FALSE(banner->mh_objTypeStandart->activeSelf());
    EXPECT_TRUE(banner->mh_objTypeImageOnly->activeSelf());
    EXPECT_EQ(banner->mh_spRenImageOnly->sprite->texture(), imageOnly.screenOnly);
    EXPECT_FLOAT_EQ(banner->mh_spRenImageOnly->sprite->size().y, h);
    EXPECT_EQ(ads.ui.blockers->bannerUsers(), 1);  // counted once however often shown

    // Neither form: still shown, with what it showed before.
    FakeLoader empty;
    banner->Show(&empty, &unit, "ad?id=3");
    ads.ui.e.Step();
    EXPECT_TRUE(banner->shown());
    EXPECT_EQ(banner->mh_spRenImageOnly->sprite->texture(), imageOnly.screenOnly);

    banner->Hide();
    EXPECT_FALSE(banner->shown());
    // A single Hide brings the count to zero after three Shows, because repeated Shows were
    // counted once.
    EXPECT_EQ(ads.ui.blockers->bannerUsers(), 0);
    // Showing and hiding report nothing to the ad unit.
    EXPECT_TRUE(unit.calls.empty());
}

// What the loader asked last holds, whenever the main thread gets to it.
TEST(LayoutBanner, AShowOvertakenByHideOrDestroyShowsNothing) {
    AdUI ads;
    LayoutBanner* banner = MadeBanner(ads);
    RecordingAdUnit unit;
    FakeLoader first = FakeLoader::Standard(), second = FakeLoader::Standard();

    banner->Show(&first, &unit, "a");
    // Hide comes while the Show is still posted. When the posted work runs it must notice this, or
    // the banner would appear after it was hidden.
    banner->Hide();
    ads.ui.e.Step();
    EXPECT_FALSE(banner->shown());

    banner->Show(&first, &unit, "a");
    banner->Destroy();
    ads.ui.e.Step();
    EXPECT_FALSE(banner->shown());
    // Unlike the plain Hide case, Destroy is also checked to drop the loader, so the banner keeps
    // no pointer to it.
    EXPECT_EQ(banner->_loader(), nullptr);

    banner->Show(&first, &unit, "a");
    banner->Show(&second, &unit, "b");
    ads.ui.e.Step();
    // Two Shows were pending in the same frame. Loader, click address and picture must all come
    // from the second, never a mix of both.
    EXPECT_EQ(banner->_loader(), &second);
    EXPECT_EQ(banner->_urlClick(), "b");
    EXPECT_EQ(banner->mh_spRenIcon->sprite->texture(), second.icon);
}

// Nothing knows the banner's height: nothing divides by it, nothing shows.
TEST(LayoutBanner, ABannerHeightOfZeroShowsNothing) {
    AdUI ads(Wide(0));
    // Started before MadeBanner, because the error is logged during the frame that lays the banner
    // out.
    eng::LogCapture log;
    LayoutBanner* banner = MadeBanner(ads);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not laid out"));
    RecordingAdUnit unit;
    FakeLoader loader = FakeLoader::Standard();
    banner->Show(&loader, &unit, "a");
    ads.ui.e.Step();
    EXPECT_FALSE(banner->shown());
    // Called directly, it also reports failure instead of dividing by the zero height.
    EXPECT_FALSE(banner->SetSprites());
    EXPECT_EQ(ads.ui.blockers->bannerUsers(), 0);

    // Once the height is known, the next Show lays it out and shows.
    service::LayoutBannerFon::SetBannerHeightSource([] { return 0.1f; });
    banner->Show(&loader, &unit, "a");
    ads.ui.e.Step();
    EXPECT_TRUE(banner->shown());
    // The new share 0.1 doubles to 0.2 units. The same banner object recovers, with no need to
    // make another.
    EXPECT_FLOAT_EQ(banner->_bannerHeight(), 0.2f);
}

TEST(LayoutBanner, CloseForgetsTheAdUnitAndKeepsTheBanner) {
    AdUI ads;
    LayoutBanner* banner = MadeBanner(ads);
    RecordingAdUnit unit;
    FakeLoader loader = FakeLoader::Standard();
    banner->Show(&loader, &unit, "a");
    ads.ui.e.Step();
    // The unit is told OnDestroy and then forgotten, so the banner holds no pointer to a unit that
    // may go away. The picture stays up until it is hidden.
    banner->OnClosed();
    EXPECT_EQ(unit.calls, std::vector<std::string>{"OnDestroy"});
    EXPECT_EQ(banner->_adUnit(), nullptr);
    EXPECT_TRUE(banner->shown());
}

}  // namespace

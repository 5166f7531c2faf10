#include "RecordingCenter.h"
#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "service/ui/FrameLegal.h"
#include "service/ui/FrameProfile.h"
#include "service/ui/FrameSuport.h"
#include "service/ui/Scroll.h"

#include <gtest/gtest.h>

namespace {

using service::EButtonSettings;
using service::FrameLegal;
using service::FrameLegalDetails;
using service_ui_test::RecordingCenter;
using service_ui_test::ServiceUI;

constexpr double kDt = 0.01;
constexpr int kShowFrames = 80;  // the pop-up takes 1/1.44 s
constexpr int kHideFrames = 70;  // and 1/1.8 s to go
constexpr float kEps = 1e-4f;

// The legal frame on its own under the service camera, as a settings tab
// hosts it, with a recording center for the site base.
struct Legal {
    explicit Legal(ServiceUI::Def def = {}) : ui(def) {
        legal = FrameLegal::Create(&ui.layouts->mc_camera->transform(), 4);
        ui.layouts->AddFrameSetOrientation(legal);
        legal->Show();
        details = legal->mc_frameLegalDetails;
    }
    void Steps(int n) { ui.e.Steps(n, kDt); }
    eng::Vec2 LocalOf(const eng::Transform& t) const {
        return (t.position() - ui.layouts->mc_camera->transform().position()).xy();
    }
    void Touch(eng::TouchPhase phase, eng::Vec2 local) {
        ui.e->input().QueueTouch({0, phase, ui.ScreenOf(local)});
        ui.e.Step(kDt);
    }
    // A tap on a button; its press pulse (0.23 s) then reaches the frame.
    void Tap(const eng::Transform& t) {
        Touch(eng::TouchPhase::Began, LocalOf(t));
        Touch(eng::TouchPhase::Ended, LocalOf(t));
        Steps(30);
    }
    service::ButtonSetting& Button(EButtonSettings which) {
        for (auto* b : legal->mmh_buttons)
            if (b->_eButton() == which) return *b;
        throw std::runtime_error("no button");
    }
    void Open(EButtonSettings which) {
        Tap(Button(which).transform());
        Steps(kShowFrames);
    }
    // A drag on the text from `fromY` by `dy` in `moves` frames (camera-relative).
    void Drag(float fromY, float dy, int moves, bool release = true) {
        Touch(eng::TouchPhase::Began, {0, fromY});
        for (int i = 1; i <= moves; ++i)
            Touch(eng::TouchPhase::Moved, {0, fromY + dy * static_cast<float>(i) / moves});
        if (release) Touch(eng::TouchPhase::Ended, {0, fromY + dy});
    }
    float ContentY() const { return details->scroll()->contentY(); }
    // How far the link line stands above the reference point (the screen's bottom).
    float LinkAboveEnd() const {
        return details->mh_transBodyLink->position().y -
               details->scroll()->mh_transFrameLegalDetails->position().y;
    }
    std::vector<std::string>& Opened() {
        return dynamic_cast<eng::RecordingPlatform&>(ui.e->platform()).openedUrls;
    }

    RecordingCenter center;
    ServiceUI ui;
    FrameLegal* legal = nullptr;
    FrameLegalDetails* details = nullptr;
};

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"landscape", 1280, 720}, {"portrait", 720, 1280}};

// The text moves with the finger between one rest position and the end where
// the link line stands 0.21 above the screen's bottom; a fast finger stops at
// an end, never past it, and the rest is the same from either direction.
TEST(FrameLegal, TheTextScrollsBetweenOneRestAndItsEndInBothOrientations) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Legal l({shape.width, shape.height});
        l.Open(EButtonSettings::_TERMS_OF_USE);
        ASSERT_TRUE(l.details->gameObject().activeSelf());
        ASSERT_FALSE(l.details->busy());
        const float rest = l.ContentY();
        EXPECT_NEAR(rest, l.details->scroll()->m_restY, kEps);
        // The terms are longer than a screen: there is something to scroll.
        ASSERT_GT(l.details->scroll()->MaxY(), rest + 0.5f);

        // Down at once after opening: the text stays.
        l.Drag(0.2f, -0.3f, 3);
        EXPECT_NEAR(l.ContentY(), rest, kEps);

        // Up slowly: the content follows the finger exactly.
        l.Drag(-0.5f, 0.3f, 3, false);
        EXPECT_NEAR(l.ContentY(), rest + 0.3f, kEps);
        // Still held: a fling far past the end in one frame stops at the end.
        l.Touch(eng::TouchPhase::Moved, {0, 50});
        EXPECT_NEAR(l.LinkAboveEnd(), service::Scroll::kEndMargin, kEps);
        const float end = l.ContentY();
        l.Touch(eng::TouchPhase::Ended, {0, 50});

        // From the end back down past the rest: the same rest position.
        l.Drag(0.5f, -80, 1);
        EXPECT_NEAR(l.ContentY(), rest, kEps);
        l.Drag(-0.5f, 80, 1);
        EXPECT_NEAR(l.ContentY(), end, kEps);

        // Turning the screen lays the text out again from its rest.
        l.ui.e->screen().width = shape.height;
        l.ui.e->screen().height = shape.width;
        l.ui.e->screen().orientation = shape.width > shape.height ? 1 : 3;
        l.Steps(2);
        EXPECT_NEAR(l.ContentY(), rest, kEps);
        EXPECT_GT(l.details->scroll()->MaxY(), rest);
    }
}

TEST(FrameLegal, EachDocumentLoadsItsTextAndItsLinkOpensItsPage) {
    struct Case {
        EButtonSettings document;
        const char* firstLine;
        const char* page;
    };
    for (const Case& c : {Case{EButtonSettings::_TERMS_OF_USE, "Terms of Use", "/terms"},
                          Case{EButtonSettings::_PRIVACY_POLISY, "Privacy Policy", "/policy"}}) {
        SCOPED_TRACE(c.page);
        Legal l;
        l.Open(c.document);
        EXPECT_EQ(l.details->_eButtonType(), c.document);
        EXPECT_EQ(l.details->mh_textBody->text.rfind(c.firstLine, 0), 0u);
        EXPECT_EQ(l.details->mh_textBodyLink->text, "Read on the site");
        // The underline is as wide as the whole link line.
        EXPECT_GT(l.details->mh_spRenLine->size.x, 0.3f);
        l.Tap(*l.details->mh_transBodyLink);
        ASSERT_EQ(l.Opened().size(), 1u);
        EXPECT_EQ(l.Opened()[0], l.center.site + c.page);
        EXPECT_TRUE(l.details->gameObject().activeSelf());
    }
}

TEST(FrameLegal, ALinkOpensOnlyWithAWebSiteBase) {
    for (const char* base : {"javascript:alert(1)//x", "file:///etc", "", "intent://x#Intent"}) {
        SCOPED_TRACE(base);
        Legal l;
        l.center.site = base;
        l.Open(EButtonSettings::_PRIVACY_POLISY);
        l.Tap(*l.details->mh_transBodyLink);
        EXPECT_TRUE(l.Opened().empty());
    }
}

TEST(FrameLegal, AReleaseThatEndsADragPressesNothingAndBackClosesTheText) {
    Legal l;
    l.Open(EButtonSettings::_PRIVACY_POLISY);
    const eng::Vec2 back = l.LocalOf(*l.details->mh_transButBack);

    // A press on the text and a release on the back button: the drag ends,
    // the text stays.
    l.Touch(eng::TouchPhase::Began, {0, 0});
    l.Touch(eng::TouchPhase::Moved, back);
    l.Touch(eng::TouchPhase::Ended, back);
    l.Steps(kHideFrames);
    EXPECT_TRUE(l.details->gameObject().activeSelf());
    EXPECT_FALSE(l.details->dragging());

    // The list takes no taps while the text is open.
    l.Tap(l.Button(EButtonSettings::_TERMS_OF_USE).transform());
    EXPECT_EQ(l.details->_eButtonType(), EButtonSettings::_PRIVACY_POLISY);

    // Press and release on the back button (within one frame, as a quick
    // tap comes): the text slides away and the list reacts again.
    l.ui.e->input().QueueTouch({0, eng::TouchPhase::Began, l.ui.ScreenOf(back)});
    l.ui.e->input().QueueTouch({0, eng::TouchPhase::Ended, l.ui.ScreenOf(back)});
    l.Steps(30);
    l.Steps(kHideFrames);
    EXPECT_FALSE(l.details->gameObject().activeSelf());
    EXPECT_FALSE(l.legal->detailsOpen());
    l.Open(EButtonSettings::_TERMS_OF_USE);
    EXPECT_TRUE(l.details->gameObject().activeSelf());
    EXPECT_EQ(l.details->_eButtonType(), EButtonSettings::_TERMS_OF_USE);
}

TEST(FrameLegal, ProfileAndSupportButtonsAreLabelledAndDoNothing) {
    ServiceUI ui;
    eng::Transform& cam = ui.layouts->mc_camera->transform();
    service::FrameProfile* profile = service::FrameProfile::Create(&cam, 4);
    service::FrameSuport* suport = service::FrameSuport::Create(&cam, 5);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(suport, nullptr);
    ui.layouts->AddFrameSetOrientation(profile);
    ui.layouts->AddFrameSetOrientation(suport);
    EXPECT_EQ(profile->mmh_buttons.at(0)->mh_text->text, "Sign in");
    EXPECT_EQ(suport->mmh_buttons.at(0)->mh_text->text, "Write to us");
    profile->Show();
    ui.Tap((profile->mmh_buttons[0]->transform().position() - cam.position()).xy());
    ui.e.Steps(30, kDt);
    EXPECT_TRUE(profile->gameObject().activeSelf());
}

}  // namespace

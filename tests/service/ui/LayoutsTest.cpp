#include "RecordingViews.h"
#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

#include "service/ui/LayoutBannerFon.h"

#include <gtest/gtest.h>

namespace {

using service::Layouts;
using service_ui_test::RecordingLayout;
using service_ui_test::ServiceUI;

// Every service size comes from xLeft, the camera's left edge: 2 units tall,
// the width from the aspect, in single precision.
TEST(Layouts, MetricsAndSharedSpritesPerOrientation) {
    struct Case {
        int w, h;
        int orientation;
        float xLeft;
        bool landscape;
        float exitWidth;  // the 128 px close sprite at this orientation's density
    };
    const Case cases[] = {
        {1280, 720, 3, -1280.0f / 720.0f, true, 128.0f / 640},
        {720, 1280, 1, -720.0f / 1280.0f, false, 128.0f / 940},
        {1000, 777, 4, -1000.0f / 777.0f, true, 128.0f / 640},
        // A start that reads neither family is laid out as portrait.
        {1000, 777, 5, -1000.0f / 777.0f, false, 128.0f / 940},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " code " +
                     std::to_string(c.orientation));
        ServiceUI ui({c.w, c.h, c.orientation});
        ASSERT_NE(ui.layouts, nullptr);
        EXPECT_NEAR(ui.layouts->_xLeft(), c.xLeft, 1e-5);
        EXPECT_FLOAT_EQ(ui.layouts->_screenFullSize().x, -2 * ui.layouts->_xLeft());
        EXPECT_FLOAT_EQ(ui.layouts->_screenFullSize().y, 2);
        EXPECT_EQ(ui.layouts->laidOutLandscape(), c.landscape);
        EXPECT_EQ(Layouts::_eScreenOrientation(), c.orientation);
        EXPECT_FLOAT_EQ(ui.layouts->_exit()->size().x, c.exitWidth);
        // The rectangles: 180 px at 600 (centre) and 180 (top-left) a unit.
        EXPECT_FLOAT_EQ(ui.layouts->_rect_180_angle_0_pivol_center()->size().x, 0.3f);
        EXPECT_FLOAT_EQ(ui.layouts->_rect_180_angle_0_pivol_topLeft()->size().x, 1.0f);
        EXPECT_EQ(ui.layouts->_rect_180_angle_0_pivol_topLeft()->pivot(), (eng::Vec2{0, 1}));
        EXPECT_EQ(ui.layouts->_rect_180_angle_34_pivol_center()->border().left, 60);
        // The fader, the dark background and the full-screen blockers cover
        // the screen.
        const eng::Vec2 full = ui.layouts->_screenFullSize();
        EXPECT_EQ(ui.fader->mh_sprite->size, full);
        EXPECT_EQ(ui.layouts->mh_objBackgroundFullDark->size, full);
        EXPECT_EQ(ui.blockers->mh_colliderFullScreen_2D->size, full);
        EXPECT_FLOAT_EQ(ui.blockers->mh_colliderFullScreen_3D->size.x, full.x);
    }
    // Single precision where the numbers rely on it: 0.08 x 500 is 40.
    EXPECT_EQ(static_cast<int>(0.08f * 500), 40);
}

// The family last laid out decides: a start on 0 is portrait, and any report
// of the other family turns every view, also right after a 0 or 5.
TEST(Layouts, OrientationReportsLayOutExactlyWhenTheFamilyChanges) {
    ServiceUI ui({1280, 720, 0});
    std::vector<std::string> journal;
    auto* view = service_ui_test::MakeView<RecordingLayout>(
        *ui.e, ui.layouts->mc_camera->transform(), "A", 3, journal);
    ui.layouts->AddFrameSetOrientation(view);
    EXPECT_EQ(journal, (std::vector<std::string>{"A: lang 10", "A: portrait"}));

    struct Step {
        int code;
        const char* expect;  // nullptr: no layout
    };
    const Step steps[] = {{3, "A: landscape"}, {1, "A: portrait"},  {5, nullptr}, {0, nullptr},
                          {2, nullptr},        {4, "A: landscape"}, {3, nullptr}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.code);
        journal.clear();
        ui.layouts->ChangeOrientation(s.code);
        if (s.expect) {
            EXPECT_EQ(journal, (std::vector<std::string>{s.expect}));
        } else {
            EXPECT_TRUE(journal.empty());
        }
    }
    EXPECT_EQ(Layouts::_eScreenOrientation(), 3);
}

TEST(Layouts, ASameFamilyReportIsLoggedAndRecorded) {
    ServiceUI ui({1280, 720, 3});
    eng::LogCapture log;
    ui.layouts->ChangeOrientation(4);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Layouts: ChangeOrientation: ERROR : _screenOrientation = "
                             "LandscapeRight   me_screenOrientation = LandscapeLeft"));
    EXPECT_TRUE(log.Contains("Layouts: ChangeOrientation: PortraitSet__ = LandscapeRight"));
    EXPECT_EQ(Layouts::_eScreenOrientation(), 4);
    log.Clear();
    ui.layouts->ChangeOrientation(5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Layouts, LanguageReachesEveryViewInRegistrationOrder) {
    ServiceUI ui;
    std::vector<std::string> journal;
    eng::Transform& cam = ui.layouts->mc_camera->transform();
    auto* a = service_ui_test::MakeView<RecordingLayout>(*ui.e, cam, "A", 3, journal);
    auto* b = service_ui_test::MakeView<RecordingLayout>(*ui.e, cam, "B", 4, journal);
    ui.layouts->AddFrameSetOrientation(a);
    ui.layouts->AddFrameSetOrientation(b);
    ui.layouts->AddFrameSetOrientation(a);  // twice: logged, kept once
    journal.clear();
    ui.layouts->SetLanguage(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"A: lang 30", "B: lang 30"}));
}

// A window turned or resized lays the views out again with the new xLeft.
TEST(Layouts, FollowsTheScreenSize) {
    ServiceUI ui;
    std::vector<std::string> journal;
    auto* a = service_ui_test::MakeView<RecordingLayout>(*ui.e, ui.layouts->mc_camera->transform(),
                                                         "A", 3, journal);
    ui.layouts->AddFrameSetOrientation(a);
    journal.clear();
    ui.e->screen().SetSize(720, 1280);
    ui.e.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A: portrait"}));
    EXPECT_NEAR(ui.layouts->_xLeft(), -0.5625f, 1e-6);
    journal.clear();
    ui.e->screen().SetSize(800, 1280);
    ui.e.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A: portrait"}));
    EXPECT_NEAR(ui.layouts->_xLeft(), -0.625f, 1e-6);
    ui.e.Step();
    EXPECT_EQ(journal.size(), 1u);
}

TEST(Layouts, TextWidthIsTheWidestWord) {
    ServiceUI ui;
    eng::GameObject* object = ui.e->CreateObject("Label", &ui.layouts->mc_camera->transform());
    auto* text = object->AddComponent<eng::TextMesh>();
    text->fontSize = 40;
    text->characterSize = 0.02f;
    object->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto width = [&](const std::string& s) {
        text->text = s;
        return ui.layouts->GetTextMeshWidth(text);
    };
    const float privacy = width("Privacy");
    const float policy = width("Policy");
    EXPECT_GT(privacy, 0);
    EXPECT_FLOAT_EQ(width("Privacy Policy"), std::max(privacy, policy));
    // characterSize x advances x |scale x| x 0.1.
    int advances = 0;
    for (char c : std::string("Privacy"))
        advances += text->CharacterAdvance(c);
    EXPECT_FLOAT_EQ(privacy, 0.02f * advances * 0.5f * 0.1f);
    // Cyrillic and CJK are measured by the font that draws them.
    EXPECT_GT(width("Настройки"), 0);
    EXPECT_GT(width("设置"), 0);
}

TEST(Layouts, FullDarkScreenSwitches) {
    ServiceUI ui;
    eng::GameObject& dark = ui.layouts->mh_objBackgroundFullDark->gameObject();
    EXPECT_FALSE(dark.activeSelf());
    ui.layouts->SetFullDarkScreen(true);
    EXPECT_TRUE(dark.activeSelf());
    ui.layouts->SetFullDarkScreen(false);
    EXPECT_FALSE(dark.activeSelf());
}

TEST(Layouts, AMissingTemplateIsLoggedAndTheCenterLivesOn) {
    testing_support::TestEngine e;  // an empty assets folder
    service::RegisterServiceComponents(e->registry());
    eng::LogCapture log;
    eng::GameObject* center = e->CreateObject("ZeloCenter");
    EXPECT_EQ(Layouts::CreateOn(*center), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Layouts: CreateOn: ERROR"));
    EXPECT_EQ(Layouts::_this(), nullptr);
}

}  // namespace

namespace {

// The center reaches the service screens through IServiceUi on its children.
TEST(Layouts, TheCenterFindsTheServiceScreensOnItsChildren) {
    ServiceUI ui;
    auto* screens = ui.center->GetComponentInChildren<service::IServiceUi>(true);
    ASSERT_EQ(screens, static_cast<service::IServiceUi*>(ui.layouts));
    std::vector<std::string> journal;
    auto* view = service_ui_test::MakeView<RecordingLayout>(
        *ui.e, ui.layouts->mc_camera->transform(), "A", 3, journal);
    ui.layouts->AddFrameSetOrientation(view);
    screens->Init();  // a second Init changes nothing
    // The banner backdrop registered itself first, at Init.
    ASSERT_EQ(ui.layouts->views().size(), 2u);
    EXPECT_EQ(ui.layouts->views()[0],
              static_cast<service::IAView*>(ui.layouts->mc_layoutBannerFon));
    EXPECT_EQ(screens->GetLanguage(), 10);

    // The rate dialog opens once; a second request while it is open is refused.
    EXPECT_TRUE(screens->RateApp(nullptr));
    EXPECT_FALSE(screens->RateApp(nullptr));
}

}  // namespace

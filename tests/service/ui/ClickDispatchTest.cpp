#include "RecordingViews.h"
#include "ServiceUIFixture.h"
#include "engine/render/Camera.h"
#include "service/ui/AButtonSetting.h"
#include "service/ui/ButtonAdUnits.h"
#include "service/ui/Layouts.h"

#include <gtest/gtest.h>

namespace {

using service_ui_test::MakeButton;
using service_ui_test::MakeView;
using service_ui_test::RecordingFrame;
using service_ui_test::RecordingLayout;
using service_ui_test::ServiceUI;

// Two layouts on top of each other, each with a button at the same place:
// the dialog (z 3) in front of the settings (z 4).
struct TwoLayouts {
    ServiceUI ui;
    std::vector<std::string> journal;
    RecordingLayout* front = nullptr;
    RecordingLayout* back = nullptr;
    TwoLayouts() {
        eng::Transform& cam = ui.layouts->mc_camera->transform();
        back = MakeView<RecordingLayout>(*ui.e, cam, "Back", 4, journal);
        front = MakeView<RecordingLayout>(*ui.e, cam, "Front", 3, journal);
        MakeButton<service::ButtonAdUnits>(*ui.e, back->transform(), "BackButton", {0, 0});
        MakeButton<service::ButtonAdUnits>(*ui.e, front->transform(), "FrontButton", {0.1f, 0});
    }
};

TEST(ClickDispatch, OneTapPressesOnlyTheFrontMostButton) {
    TwoLayouts t;
    t.ui.Tap({0.05f, 0});
    EXPECT_EQ(t.journal, (std::vector<std::string>{"Front: click FrontButton"}));

    // Where only the back button is, the back layout hears it.
    t.journal.clear();
    t.ui.Tap({-0.15f, 0});
    EXPECT_EQ(t.journal, (std::vector<std::string>{"Back: click BackButton"}));

    // The front layout hidden: the tap goes through to the back one.
    t.journal.clear();
    t.front->Hide();
    t.ui.Tap({0.05f, 0});
    EXPECT_EQ(t.journal, (std::vector<std::string>{"Back: click BackButton"}));

    // Nothing under the finger: nothing.
    t.journal.clear();
    t.ui.Tap({0.9f, 0.9f});
    EXPECT_TRUE(t.journal.empty());
}

TEST(ClickDispatch, ACoveringPanelOrTheFaderSwallowsTheTap) {
    TwoLayouts t;
    // A panel with a collider but no button in front of both.
    eng::Transform& cam = t.ui.layouts->mc_camera->transform();
    auto* panel = MakeView<RecordingLayout>(*t.ui.e, cam, "Panel", 2, t.journal);
    eng::GameObject* bg = t.ui.e->CreateObject("Bg", &panel->transform());
    bg->SetLayer(panel->gameObject().layer());
    bg->AddComponent<eng::BoxCollider2D>()->size = {3, 2};
    t.ui.Tap({0.05f, 0});
    EXPECT_TRUE(t.journal.empty());
    panel->Hide();

    t.ui.fader->StartingTo50(nullptr);
    t.ui.e.Step();
    t.ui.Tap({0.05f, 0});
    EXPECT_TRUE(t.journal.empty());
}

// A layout without a click test of its own hands its buttons (tabs, return)
// to its live frame; a frame whose click test is off drops its taps.
TEST(ClickDispatch, AFrameHandlesItsLayoutsButtons) {
    ServiceUI ui;
    std::vector<std::string> journal;
    eng::Transform& cam = ui.layouts->mc_camera->transform();
    auto* layout = MakeView<RecordingLayout>(*ui.e, cam, "Settings", 4, journal);
    layout->clickTest = false;
    auto* frame = MakeView<RecordingFrame>(*ui.e, layout->transform(), "Frame", 0, journal);
    MakeButton<service::ButtonAdUnits>(*ui.e, layout->transform(), "Tab", {0, 0.5f});
    MakeButton<service::ButtonAdUnits>(*ui.e, frame->transform(), "Switch", {0, -0.5f});

    ui.Tap({0, 0.5f});
    ui.Tap({0, -0.5f});
    EXPECT_EQ(journal, (std::vector<std::string>{"Frame: click Tab", "Frame: click Switch"}));

    journal.clear();
    frame->SetEnabled(false);  // a sub-frame is open
    ui.Tap({0, 0.5f});
    ui.Tap({0, -0.5f});
    EXPECT_TRUE(journal.empty());
}

// A settings button pulses about 0.23 s before it acts; taps during the
// pulse are dropped. A dialog button acts at once.
TEST(ClickDispatch, PressTimingOfTheTwoButtonKinds) {
    ServiceUI ui;
    std::vector<std::string> journal;
    eng::Transform& cam = ui.layouts->mc_camera->transform();
    auto* layout = MakeView<RecordingLayout>(*ui.e, cam, "L", 4, journal);
    auto* setting =
        MakeButton<service::AButtonSetting>(*ui.e, layout->transform(), "Setting", {-0.5f, 0});
    setting->m_clickScaleHeight = 0.2f;
    MakeButton<service::ButtonAdUnits>(*ui.e, layout->transform(), "Dialog", {0.5f, 0});

    ui.Tap({0.5f, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"L: click Dialog"}));

    journal.clear();
    ui.Tap({-0.5f, 0});  // two frames of the pulse
    EXPECT_NE(setting->transform().localScale().x, 1.0f);
    ui.Tap({-0.5f, 0});  // dropped: the pulse runs
    ui.e.Steps(8);       // 12 frames of 1/60 s: t = 0.888
    EXPECT_TRUE(journal.empty());
    ui.e.Step();  // t = 0.962
    EXPECT_TRUE(journal.empty());
    ui.e.Step();  // t >= 1
    EXPECT_EQ(journal, (std::vector<std::string>{"L: click Setting"}));
    EXPECT_EQ(setting->transform().localScale().x, 1.0f);
    ui.Tap({-0.5f, 0});
    ui.e.Steps(20);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace

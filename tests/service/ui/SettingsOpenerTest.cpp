#include "ServiceUIFixture.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/SettingsOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using service::SettingsOpener;
using service_ui_test::ServiceUI;

struct Caller {
    std::vector<std::string>* journal;
    std::string name;
    service::DL_OnZeloSettingClosed closed() {
        return
            [this](bool s) { journal->push_back(name + (s ? " closed(true)" : " closed(false)")); };
    }
    service::DL_OnZeloDone finish() {
        return [this] { journal->push_back(name + " finish"); };
    }
};

service::FrameParentControl* Gate() {
    return dynamic_cast<service::FrameParentControl*>(service::FrameParentControl::_this());
}

// Answers the gate as an adult would, once its slide in is over, and waits
// for it to slide out.
void PassGate(ServiceUI& ui, bool right = true) {
    service::FrameParentControl* gate = Gate();
    ASSERT_NE(gate, nullptr);
    for (int i = 0; i < 20 && gate->busy(); ++i)
        ui.e.Step(0.1);
    gate->Answer(right ? gate->_rndAnswer() : service::FrameParentControl::kAnswerClosed);
    ui.e.Steps(25, 0.1);
}

// Where the settings screen's return button is, relative to the service camera.
eng::Vec2 ReturnButton() {
    service::LayoutSettings* screen = service::LayoutSettings::Instance();
    const eng::Transform& cam = service::Layouts::_this()->_camera()->transform();
    return (screen->mh_transButPlay->position() - cam.position()).xy();
}

TEST(SettingsOpener, OpensAndClosesBehindTheFaderWithTheGameBlocked) {
    ServiceUI ui;
    std::vector<std::string> journal;
    Caller game{&journal, "game"};
    ui.layouts->LoadScenaSetting(game.closed(), game.finish());
    EXPECT_EQ(ui.blockers->fullScreenUsers(), 1);
    ui.e.Steps(9, 0.1);
    EXPECT_TRUE(journal.empty());
    ui.e.Step(0.1);  // black
    EXPECT_EQ(journal, (std::vector<std::string>{"game closed(false)"}));
    service::LayoutSettings* screen = service::LayoutSettings::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->shown());
    ASSERT_NE(Gate(), nullptr);
    EXPECT_FALSE(Gate()->gameObject().activeSelf());  // the gate only once the fade back is over
    ui.e.Steps(9, 0.1);
    EXPECT_FALSE(Gate()->gameObject().activeSelf());
    ui.e.Steps(2, 0.1);
    EXPECT_EQ(ui.layouts->settings().state(), SettingsOpener::State::open);
    EXPECT_TRUE(Gate()->gameObject().activeSelf());
    PassGate(ui);
    EXPECT_TRUE(screen->mc_frames->mc_frameSettings->gameObject().activeSelf());

    ui.Tap(ReturnButton());
    ui.e.Steps(3, 0.1);  // the press pulse
    EXPECT_EQ(ui.layouts->settings().state(), SettingsOpener::State::closing);
    ui.e.Steps(10, 0.1);
    EXPECT_FALSE(screen->shown());
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(journal.back(), "game closed(true)");
    ui.e.Steps(11, 0.1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"game closed(false)", "game closed(true)", "game finish"}));
    EXPECT_EQ(ui.blockers->fullScreenUsers(), 0);
    EXPECT_EQ(ui.layouts->settings().state(), SettingsOpener::State::closed);
}

// A second call while the screen is on its way does not open a second one;
// every caller hears each answer once.
TEST(SettingsOpener, ACallWhileOneIsUpJoinsIt) {
    ServiceUI ui;
    std::vector<std::string> journal;
    Caller first{&journal, "first"}, second{&journal, "second"}, late{&journal, "late"};
    ui.layouts->LoadScenaSetting(first.closed(), first.finish());
    ui.e.Steps(3, 0.1);
    const float alpha = ui.fader->alpha();
    ui.layouts->LoadScenaSetting(second.closed(), second.finish());
    EXPECT_FLOAT_EQ(ui.fader->alpha(), alpha);  // the fade goes on
    EXPECT_EQ(ui.blockers->fullScreenUsers(), 1);
    ui.e.Steps(7, 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first closed(false)", "second closed(false)"}));
    ui.layouts->LoadScenaSetting(late.closed(), late.finish());
    EXPECT_EQ(journal.back(), "late closed(false)");
    ui.e.Steps(11, 0.1);
    PassGate(ui);

    journal.clear();
    ui.Tap(ReturnButton());
    ui.e.Steps(25, 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first closed(true)", "second closed(true)",
                                                 "late closed(true)", "first finish",
                                                 "second finish", "late finish"}));
    // Closed: the next call opens a new screen.
    ui.layouts->LoadScenaSetting(nullptr, nullptr);
    EXPECT_EQ(ui.layouts->settings().state(), SettingsOpener::State::opening);
}

// Every opening asks again; the gate's close button closes the screen
// without showing it, and the game hears both answers and the finish.
TEST(SettingsOpener, TheGateAsksEveryTimeAndItsCloseButtonCloses) {
    ServiceUI ui;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> journal;
        Caller game{&journal, "game"};
        ui.layouts->LoadScenaSetting(game.closed(), game.finish());
        ui.e.Steps(21, 0.1);
        ASSERT_NE(Gate(), nullptr);
        EXPECT_TRUE(Gate()->gameObject().activeSelf());
        EXPECT_EQ(Gate()->mh_textNumber_answer->text, "?");
        PassGate(ui, /*right=*/false);
        EXPECT_FALSE(service::LayoutSettings::Instance()
                         ->mc_frames->mc_frameSettings->gameObject()
                         .activeSelf());
        ui.e.Steps(25, 0.1);
        EXPECT_EQ(journal, (std::vector<std::string>{"game closed(false)", "game closed(true)",
                                                     "game finish"}));
        EXPECT_EQ(ui.blockers->fullScreenUsers(), 0);
    }
}

}  // namespace

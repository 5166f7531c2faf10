/*
 * Drives the overlay's buttons with simulated touches and checks which service operation each one
 * reaches and what is logged. The recording center and the recording ads facade install themselves
 * as the single instances, so the overlay's calls end up in their lists, while the layouts, fader
 * and blockers underneath are real. Ads listeners are answered inside the call, but the center's
 * listeners wait until the test calls them. Time moves only when a test steps the engine.
 */
#include "RecordingCenter.h"
#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "service/ads/IDizoRiz.h"
#include "service/ui/UIZelo.h"
#include "support/NullDizoRiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using service::EButtonName;
using service::EGravity;
using service::UIZelo;
using service_ui_test::RecordingCenter;
using service_ui_test::ServiceUI;

// Seconds per step. Step counts below rest on it: 20 steps are 0.2 s, 150 are 1.5 s.
constexpr double kDt = 0.01;
constexpr int kOverlayLayer = 29;

// The ads facade, recording each call by name; every answer comes at once.
class RecordingAds : public testing_support::NullDizoRiz {
public:
    // Installs itself for its lifetime; the destructor clears the instance whoever holds it, so
    // only one may be alive.
    RecordingAds() { SetThis(this); }
    ~RecordingAds() override { SetThis(nullptr); }
    // The comma operator records the call first and then yields the result.
    bool BannerShow() override { return Call("BannerShow"), true; }
    void BannerSetFon(bool on) override { Call(std::string("BannerSetFon ") + (on ? "1" : "0")); }
    // Both listeners run before this returns, in the order of a real ad: about to show, then
    // closed.
    void InterstitialShow(service::DL_OnInterstitialBeforeShow before,
                          service::DL_OnInterstitialClosed closed) override {
        Call("InterstitialShow");
        before(true);
        closed(service::EAdUnitStatus::_CLOSED);
    }
    void BannerHide() override { Call("BannerHide"); }
    void BannerFonColor(eng::Color) override { Call("BannerFonColor"); }
    void BannerSetGravity(EGravity g) override {
        Call(std::string("BannerSetGravity ") + UIZelo::GravityName(g));
    }
    service::EAdUnitStatus RewardIsReady() override {
        Call("RewardIsReady");
        return service::EAdUnitStatus::_READY;
    }
    int RewardGetTimeToShowing() override { return Call("RewardGetTimeToShowing"), 0; }
    // Hands the key and value back unchanged, as a finished reward.
    void RewardShow(service::DL_OnRewardFinished done, const std::string& key,
                    const std::string& value) override {
        Call("RewardShow " + key + " " + value);
        done(true, key, value);
    }
    void RewardShowIgnore(service::DL_OnRewardFinished done, const std::string& key,
                          const std::string& value) override {
        Call("RewardShowIgnore " + key + " " + value);
        done(true, key, value);
    }
    void Call(const std::string& name) { calls.push_back(name); }
    std::vector<std::string> calls;
};

// The overlay with its own camera (on its own layer) over the real service
// UI, a recording center and a recording ads facade.
struct Overlay {
    explicit Overlay(ServiceUI::Def def = {}) : ui(def) {
        eng::GameObject* root = ui.e->CreateObject("UIZelo");
        root->SetLayer(kOverlayLayer);
        // Far from the service center, which stands at y = 10.
        root->transform().SetPosition({0, -40, 0});
        eng::GameObject* cam = ui.e->CreateObject("Camera", &root->transform());
        cam->SetLayer(kOverlayLayer);
        cam->transform().SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        // Half the view's height, so the overlay's visible y runs from -1 to 1 around its camera.
        // The grid test relies on this.
        camera->orthographicSize = 1;
        // Draws the overlay's layer and nothing else.
        camera->cullingMask = 1u << kOverlayLayer;
        overlay = root->AddComponent<UIZelo>();
        // Assigned after the component is added but before the first step, so the overlay's first
        // frame already has its camera.
        overlay->mc_camera = camera;
        // The fader's fade to clear, then the buttons.
        ui.e.Steps(150, kDt);
    }
    // A tap on a button, then its 0.13 s press.
    void Press(EButtonName name) {
        service::UIButton* b = overlay->Find(name);
        ASSERT_NE(b, nullptr) << service::NameOf(name);
        const eng::Vec2 at = camera->WorldToScreenPoint(b->transform().position()).xy();
        ui.e->input().QueueTouch({0, eng::TouchPhase::Began, at});
        ui.e.Step(kDt);
        ui.e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
        ui.e.Steps(20, kDt);
    }

    // Members are built in this order and destroyed in reverse: both recorders are installed
    // before the engine and overlay exist and stay until those are gone.
    RecordingCenter center;
    RecordingAds ads;
    ServiceUI ui;
    eng::Camera* camera = nullptr;
    UIZelo* overlay = nullptr;
};

TEST(UIZelo, EachButtonReachesItsServiceOperationAndLogsTheAnswer) {
    Overlay o;
    ASSERT_EQ(o.overlay->buttons().size(), 20u);
    // The number is the current language, taken from the recording center's `language` field.
    EXPECT_EQ(o.overlay->buttons()[UIZelo::kSettingButton]->mh_text->text, "Setting (10)");
    struct Case {
        EButtonName button;
        const char* call;  // the center's or the facade's, as recorded
        const char* log;   // a line the answer writes
    };
    // One case for each of the 20 buttons. All run on the same overlay, so each must leave it
    // ready for the next tap.
    const Case cases[] = {
        {EButtonName::_RateApp, "RateApp", "_RateApp = true"},
        {EButtonName::_RateAppGoto, "RateAppGotoMarket", "_RateAppGoto = done"},
        {EButtonName::_OpenSite, "OpenSite", "_OpenSite = done"},
        {EButtonName::_MoreGames, "MoreGames", "_MoreGames = done"},
        {EButtonName::_ShareLink, "SharedLink Title!", "_ShareLink = done"},
        {EButtonName::_ShareImage, "SharedImage lang_en.png", "_ShareImage = done"},
        {EButtonName::_Setting, "LoadScenaSetting", "OnSettingFinish"},
        {EButtonName::_ChangeOrientation, "ChangeOrientation 1", "_ChangeOrientation = 1"},
        {EButtonName::_BannerShow, "BannerShow", "_BannerShow = true"},
        {EButtonName::_BannerHide, "BannerHide", "_BannerHide = done"},
        {EButtonName::_BannerFonSet, "BannerSetFon 1", "_BannerFonSet = true"},
        {EButtonName::_BannerFonColor, "BannerFonColor", "_BannerFonColor = "},
        {EButtonName::_BannerSetGravity, "BannerSetGravity BOTTOM_RIGHT",
         "_BannerSetGravity = BOTTOM_RIGHT"},
        {EButtonName::_InterShow, "InterstitialShow",
         "InterstitialShow: OnClosed: status = _CLOSED"},
        {EButtonName::_RewardIsReady, "RewardIsReady", "_RewardIsReady = _READY"},
        {EButtonName::_RewardGetTime, "RewardGetTimeToShowing", "_RewardGetTime = 0"},
        {EButtonName::_RewardShow, "RewardShow keyTest valueTest",
         "OnRewardShow: _isFinish = true"},
        {EButtonName::_RewardShowIgnory, "RewardShowIgnore keyTest valueTest",
         "RewardShowIgnore: _isFinish = true"},
        {EButtonName::_AppQuitTry, "AppQuitTry", "_AppQuitTry: _eButtonResponse = _LAITER"},
        {EButtonName::_AppQuit, "AppQuit", "_AppQuit = quitting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(service::NameOf(c.button));
        // A fresh capture for each case, so a line logged by an earlier button cannot satisfy this
        // one.
        eng::LogCapture log;
        o.center.calls.clear();
        o.ads.calls.clear();
        o.Press(c.button);
        std::vector<std::string> calls = o.center.calls;
        calls.insert(calls.end(), o.ads.calls.begin(), o.ads.calls.end());
        // Exactly one call over both recorders, so a button that also triggers a second operation
        // fails.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.call);
        // The listeners the center keeps answer as the real screens would.
        if (o.center.answer)
            std::exchange(o.center.answer, nullptr)(service::EButtonResponse::_LAITER);
        // Closed comes before finish, as in the real settings flow. The exchange empties each
        // field before its listener runs, so the next case does not fire it again.
        if (o.center.settingClosed) {
            std::exchange(o.center.settingClosed, nullptr)(true);
            std::exchange(o.center.settingFinish, nullptr)();
        }
        // The answers are looked up at error level even when they report success.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.log)) << c.log;
        // The overlay must be showing again, or the next case's tap would go nowhere.
        EXPECT_TRUE(o.overlay->_isShowUI());
    }
}

// The dialogs it opens take the screen: the overlay takes no taps until
// their answer has come.
TEST(UIZelo, WhileADialogIsOpenTheOverlayTakesNoTaps) {
    Overlay o;
    o.Press(EButtonName::_AppQuitTry);
    ASSERT_TRUE(o.center.answer);
    EXPECT_FALSE(o.overlay->_isShowUI());
    EXPECT_FALSE(o.camera->enabled());
    // Aims at the button's usual place. The empty list of ads calls shows that the tap did not get
    // through.
    o.Press(EButtonName::_BannerShow);
    EXPECT_TRUE(o.ads.calls.empty());
    // A yes in the quit dialog makes the overlay ask the center to quit.
    o.center.answer(service::EButtonResponse::_YES);
    EXPECT_EQ(o.center.calls.back(), "AppQuit");
}

// Six steps from BOTTOM visit each position once and end where they began.
TEST(UIZelo, GravityWalksTheSixPositionsBackToBottom) {
    std::vector<EGravity> walk;
    EGravity g = EGravity::BOTTOM;
    for (int i = 0; i < 6; ++i)
        walk.push_back(g = UIZelo::NextGravity(g));
    EXPECT_EQ(walk, (std::vector<EGravity>{EGravity::BOTTOM_RIGHT, EGravity::TOP_LEFT,
                                           EGravity::TOP, EGravity::TOP_RIGHT,
                                           EGravity::BOTTOM_LEFT, EGravity::BOTTOM}));
    // A value outside the enum goes to TOP instead of getting stuck.
    EXPECT_EQ(UIZelo::NextGravity(static_cast<EGravity>(42)), EGravity::TOP);
}

TEST(UIZelo, ButtonsFillTheGridForTheScreenShape) {
    struct Case {
        int width, height;
        float columnX;  // column 1's x
        int font;
    };
    // With a half height of 1, the half width is 1280/720 = 1.7778, and two thirds of that is
    // 1.185185. In portrait it is 0.5625, which gives 0.375.
    for (const Case& c : {Case{1280, 720, 1.185185f, 44}, Case{720, 1280, 0.375f, 28}}) {
        SCOPED_TRACE(c.width);
        Overlay o({c.width, c.height});
        service::UIButton* reward = o.overlay->Find(EButtonName::_RewardIsReady);
        EXPECT_NEAR(reward->transform().localPosition().x, c.columnX, 1e-4f);
        // The visible top is y = 1, so the first row's centre lies half a row below it.
        EXPECT_NEAR(reward->transform().localPosition().y, 1 - UIZelo::kRowHeight / 2, 1e-5f);
        EXPECT_EQ(reward->mh_text->fontSize, c.font);
    }
}

// A platform orientation the registry does not act on (here 5, auto
// rotation) is asked for once, not again every frame.
TEST(UIZelo, AnOrientationIsAskedForOncePerChange) {
    Overlay o;
    o.ui.e->screen().orientation = 5;
    // Thirty frames with the same value: asking on every frame would give far more than one
    // request. The recording center only notes the request and does not turn the screen.
    o.ui.e.Steps(30, kDt);
    EXPECT_EQ(o.overlay->orientationRequests(), 1);
    EXPECT_EQ(std::count(o.center.calls.begin(), o.center.calls.end(), "ChangeOrientation 5"), 1);
    // A different value counts as a new change and brings the second request.
    o.ui.e->screen().orientation = 4;
    o.ui.e.Steps(30, kDt);
    EXPECT_EQ(o.overlay->orientationRequests(), 2);
}

}  // namespace

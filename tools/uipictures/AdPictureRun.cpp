/*
 * Queues a script that shows a banner, an interstitial and a rewarded ad with painted pictures,
 * taps them and compares what the ad unit heard with exact lists. The constructor fills the
 * creatives and queues the steps; these run later, so they look the layouts up anew and capture
 * strings by value. The steps share the ad unit's call list, which is cleared before a new kind of
 * ad and read by the checks that follow. The same sequence is queued twice, for the starting
 * window size and after the resize to portrait.
 */
#include "AdPictureRun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/C_UI.h"
#include "service/ads/AdLayouts.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/ads/IOnLoaderAdUnit.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/LayoutBanner.h"
#include "service/ui/LayoutBannerFon.h"
#include "service/ui/LayoutInterstitial.h"
#include "service/ui/LayoutReward.h"
#include "service/ui/Layouts.h"

#include <cmath>

namespace uipictures {

namespace {

constexpr int kSettle = 20;              // frames for a layout to settle before a shot
constexpr float kBannerShare = 0.0781f;  // 50 px of 640, when the platform knows none

// A picture with a sky, a road and a sun, so the layouts' crops show.
std::shared_ptr<eng::Texture> Paint(int w, int h, eng::Color32 sky, eng::Color32 ground) {
    // The texture starts as all sky. At 600 x 300 the ground covers rows 201 to 299, and the sun
    // has its centre at (450, 90) and a radius of 45, so the two do not meet.
    auto t = std::make_shared<eng::Texture>(eng::TextureDef{w, h, sky, {}, "creative"});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = x - w * 0.75f, dy = y - h * 0.3f;
            if (y > h * 2 / 3) {
                t->SetPixel(x, y, ground);
            } else if (dx * dx + dy * dy < (h * 0.15f) * (h * 0.15f)) {
                t->SetPixel(x, y, {255, 214, 64, 255});
            }
        }
    }
    return t;
}

// Hands out what has been set; a picture left unset is a null pointer and a text left unset is
// empty.
struct Loader : service::IOnLoaderAdUnit {
    std::string title, description;
    std::shared_ptr<eng::Texture> icon, screen, screenOnly;
    std::string GetTitle() const override { return title; }
    std::string GetDescription() const override { return description; }
    std::shared_ptr<eng::Texture> GetIcon() const override { return icon; }
    std::shared_ptr<eng::Texture> GetScreen() const override { return screen; }
    std::shared_ptr<eng::Texture> GetScreenOnly() const override { return screenOnly; }
};

// Loading results are not recorded, so they cannot upset the exact comparisons in the checks.
struct AdUnit : service::IOnClientAdUnit {
    std::vector<std::string> calls;
    void OnLoaded() override {}
    void OnFailedToLoad(int, const std::string&) override {}
    void OnShowing() override { calls.push_back("OnShowing"); }
    void OnClicked() override { calls.push_back("OnClicked"); }
    void OnClosed() override { calls.push_back("OnClosed"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void OnRewarded() override { calls.push_back("OnRewarded"); }
};

std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls)
        s += (s.empty() ? "" : ",") + c;
    return s;
}

}  // namespace

// The layouts are given pointers to these members and report to the unit later, so this object has
// to outlive the ads on show.
struct AdPictureRun::Creatives {
    Loader standard, imageOnly;
    AdUnit unit;
};

AdPictureRun::AdPictureRun(eng::Engine& engine, std::filesystem::path out)
    : StepRun(engine, std::move(out), "AdPictureRun"), ads_(std::make_unique<Creatives>()) {
    Loader& s = ads_->standard;
    s.title = "Toy Trucks";
    s.description = "Build and race your own trucks!";
    s.icon = Paint(128, 128, {250, 120, 60, 255}, {60, 60, 70, 255});
    s.screen = Paint(600, 300, {120, 190, 240, 255}, {90, 170, 80, 255});
    ads_->imageOnly.screenOnly = Paint(640, 100, {150, 110, 230, 255}, {60, 60, 70, 255});
    BuildScript();
}

// Defined here, where Creatives is complete, since unique_ptr needs the full type to delete it.
AdPictureRun::~AdPictureRun() = default;

void AdPictureRun::Tap(const eng::BoxCollider2D* box) {
    auto* layouts = dynamic_cast<service::Layouts*>(service::Layouts::_this());
    if (!box || !layouts) return;
    // A collider's centre is its offset in local space, so the transform's position alone could
    // miss a shifted box.
    const eng::Vec3 world = box->transform().TransformPoint({box->offset.x, box->offset.y, 0});
    TapService(world);
}

void AdPictureRun::Orientation(const std::string& o) {
    // Banner: the standard form, then the image-only form.
    Add([this] {
        ads_->unit.calls.clear();
        service::AdLayouts::Banner()->Show(&ads_->standard, &ads_->unit, "ad?id=1");
        return true;
    });
    Wait(kSettle);
    Shot("ads-banner-standard-" + o);
    Add([this, o] {
        service::LayoutBanner* banner = service::LayoutBanner::_this();
        Check(banner && banner->shown(), "the standard banner shows (" + o + ")");
        service::AdLayouts::Banner()->Show(&ads_->imageOnly, &ads_->unit, "ad?id=2");
        return true;
    });
    Wait(kSettle);
    Shot("ads-banner-image-only-" + o);
    // A tap on the banner: the click is reported, the gate asks, nothing opens.
    Add([this] {
        Tap(service::LayoutBanner::_this()->mh_coll2DRedirect);
        return true;
    });
    Wait(90);
    Shot("ads-banner-tap-gate-" + o);
    Add([this, o] {
        auto* gate =
            dynamic_cast<service::FrameParentControl*>(service::FrameParentControl::_this());
        Check(gate && gate->gameObject().activeInHierarchy(),
              "a tap on the banner brings up the parental gate (" + o + ")");
        // The list was last cleared before the first banner, so this also checks that neither
        // banner reported OnShowing.
        Check(ads_->unit.calls == std::vector<std::string>{"OnClicked"},
              "the banner's click is reported: " + Joined(ads_->unit.calls));
        // The gate has to be gone before the interstitial comes up, so it is closed here and given
        // time to leave.
        if (gate) gate->Answer(service::FrameParentControl::kAnswerClosed);
        return true;
    });
    Wait(90);
    Add([this] {
        service::AdLayouts::Banner()->Hide();
        ads_->unit.calls.clear();
        service::AdLayouts::Interstitial()->Show(&ads_->standard, &ads_->unit, "ad?id=3", 3);
        return true;
    });
    // Has to stay shorter than the time the close is locked, or the check after the shot fails.
    Wait(60);
    Shot("ads-interstitial-countdown-" + o);
    Add([this, o] {
        service::LayoutInterstitial* card = service::LayoutInterstitial::_this();
        Check(card && card->shown() && !card->closable(),
              "the interstitial shows with its close locked (" + o + ")");
        return true;
    });
    // Waits for the state and not for a number of frames, so the tap on the close button does not
    // depend on the frame rate.
    Add([] {
        service::LayoutInterstitial* card = service::LayoutInterstitial::_this();
        return !card || card->closable();
    });
    Wait(kSettle);
    Shot("ads-interstitial-" + o);
    Add([this] {
        Tap(service::LayoutInterstitial::_this()->mh_boxButtonClosed);
        return true;
    });
    Wait(5);
    Add([this, o] {
        // OnShowing comes after OnClosed in this order; a missing, extra or swapped call fails the
        // check.
        Check(ads_->unit.calls == std::vector<std::string>{"OnClosed", "OnShowing", "OnDestroy"},
              "the interstitial's close reports in order (" + o + "): " + Joined(ads_->unit.calls));
        ads_->unit.calls.clear();
        service::AdLayouts::Reward()->Show(&ads_->standard, &ads_->unit, "ad?id=4", 5);
        return true;
    });
    Wait(120);
    Shot("ads-reward-countdown-" + o);
    Add([this] {
        service::LayoutReward* reward = service::LayoutReward::_this();
        return !reward || reward->closable();
    });
    // Checked before the close button is tapped, so the reward has to come from the time running
    // out and not from closing.
    Add([this, o] {
        Check(ads_->unit.calls == std::vector<std::string>{"OnRewarded"},
              "the reward is paid when its time is up (" + o + ")");
        Tap(service::LayoutReward::_this()->mh_boxButtonClosed);
        return true;
    });
    Wait(5);
    Add([this, o] {
        // The list was not cleared after the reward, so OnRewarded still leads; a second payment
        // on closing would show up here.
        Check(ads_->unit.calls ==
                  std::vector<std::string>{"OnRewarded", "OnClosed", "OnShowing", "OnDestroy"},
              "the rewarded ad's reports in order (" + o + "): " + Joined(ads_->unit.calls));
        return true;
    });
}

void AdPictureRun::BuildScript() {
    // The game runs and takes taps.
    Add([] { return game::C_UI::mc_this && game::C_UI::mc_this->m_clik; });
    Add([] {
        // A height that is already known is kept; the fallback share is set just for zero or less.
        if (service::LayoutBannerFon::FacadeBannerHeight() <= 0)
            service::LayoutBannerFon::SetBannerHeightSource([] { return kBannerShare; });
        return true;
    });
    Wait(30);
    // Runs at the window size the program started with; the resize comes afterwards.
    Orientation("landscape");
    Add([this] {
        engine_.screen().SetSize(720, 1280);
        return true;
    });
    Wait(45);
    Orientation("portrait");
}

}  // namespace uipictures

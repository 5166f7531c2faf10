/*
 * Gives ad layout tests a service UI with ad settings, a loader with made-up content and an ad
 * unit that writes down what it is told. A test hands the loader and the ad unit to a layout, taps
 * through AdUI and then reads the ad unit's calls or the opened URLs. Nothing is downloaded and no
 * browser opens, because the pictures are generated and the platform only records.
 */
#pragma once

#include "ServiceUIFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/ads/IOnLoaderAdUnit.h"
#include "service/ui/LayoutBannerFon.h"

#include <memory>
#include <string>
#include <vector>

namespace service_ui_test {

// A generated picture of the given size.
inline std::shared_ptr<eng::Texture> Picture(int w, int h,
                                             eng::Color32 fill = {90, 160, 220, 255}) {
    return std::make_shared<eng::Texture>(eng::TextureDef{w, h, fill, {}, "creative"});
}

// What an own-network loader would have downloaded.
struct FakeLoader : service::IOnLoaderAdUnit {
    std::string title = "Toy Trucks", description = "Build and race your own trucks!";
    // Null until a test sets them, so a missing picture is tried by leaving its field alone.
    std::shared_ptr<eng::Texture> icon, screen, screenOnly;

    std::string GetTitle() const override { return title; }
    std::string GetDescription() const override { return description; }
    std::shared_ptr<eng::Texture> GetIcon() const override { return icon; }
    std::shared_ptr<eng::Texture> GetScreen() const override { return screen; }
    std::shared_ptr<eng::Texture> GetScreenOnly() const override { return screenOnly; }

    // An icon and a screen picture twice as wide as high; screenOnly stays null.
    static FakeLoader Standard() {
        FakeLoader l;
        l.icon = Picture(128, 128);
        l.screen = Picture(400, 200);
        return l;
    }
};

// The ad unit's side: every report in order.
struct RecordingAdUnit : service::IOnClientAdUnit {
    std::vector<std::string> calls;
    void OnLoaded() override { calls.push_back("OnLoaded"); }
    // Only the call is noted; the error code and message are dropped.
    void OnFailedToLoad(int, const std::string&) override { calls.push_back("OnFailedToLoad"); }
    void OnShowing() override { calls.push_back("OnShowing"); }
    void OnClicked() override { calls.push_back("OnClicked"); }
    void OnClosed() override { calls.push_back("OnClosed"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void OnRewarded() override { calls.push_back("OnRewarded"); }
};

// The real service UI with the ads settings on the center and the banner's
// height share given.
struct AdUI {
    struct Def {
        ServiceUI::Def ui;
        float bannerShare = 0.0781f;  // 50 px of 640
        service::EContentRating rating = service::EContentRating::_CHILDREN;
        service::EAdClickGate gate = service::EAdClickGate::_BY_RATING;
    };
    explicit AdUI(Def def) : ui(def.ui) {
        // The fields are filled in before Init, so that it already finds this test's rating, gate
        // and banner switch.
        settings = ui.center->AddComponent<service::DizoRiz>();
        settings->me_contentRating = def.rating;
        settings->me_adClickGate = def.gate;
        settings->m_bannerIsUse = true;
        settings->Init();
        // The lambda carries its own copy of the share, because def is gone once the constructor
        // returns while the height source stays registered.
        const float share = def.bannerShare;
        service::LayoutBannerFon::SetBannerHeightSource([share] { return share; });
    }
    AdUI() : AdUI(Def{}) {}

    std::vector<std::string>& opened() {
        // Casting to a reference throws std::bad_cast if the engine runs on another platform. The
        // list is the live one, so a test can clear it between taps.
        return dynamic_cast<eng::RecordingPlatform&>(ui.e->platform()).openedUrls;
    }
    // A tap at the centre of a 2D collider.
    void TapOn(const eng::BoxCollider2D& box) {
        // The offset is local to the collider, so it goes through the transform to include the
        // object's position and scale.
        const eng::Vec3 p = box.transform().TransformPoint({box.offset.x, box.offset.y, 0});
        // Tap takes a point relative to the camera: a collider centre at x 37.5 under a camera at
        // x 37 is tapped at 0.5.
        const eng::Vec3 cam = ui.layouts->mc_camera->transform().position();
        ui.Tap({p.x - cam.x, p.y - cam.y});
    }

    // Declared first because the constructor needs the finished UI to add the settings to. The
    // center's object owns them, so the pointer is valid only as long as ui.
    ServiceUI ui;
    service::DizoRiz* settings = nullptr;
};

}  // namespace service_ui_test

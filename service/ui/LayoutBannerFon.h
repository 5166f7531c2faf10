#pragma once

#include "service/ads/ILayoutBannerFon.h"
#include "service/core/MainThreadRelay.h"
#include "service/ui/ALayout.h"
#include "service/ui/ZImageWithBox.h"

#include <functional>

namespace service {

// The banner backdrop: a full-width coloured strip at the banner's edge that
// the ads facade can put behind any banner, the plugin's included. It comes
// with the service UI (Layouts.Init makes it the first view). The own banner
// sets its height, and with it the banner touch blockers' height.
class LayoutBannerFon : public ALayout, public ILayoutBannerFon {
public:
    eng::Transform* mh_trans = nullptr;
    ZImageWithBox mh_spRenFon;  // the strip

    static void Fields(eng::FieldSet<LayoutBannerFon>& f);

    static LayoutBannerFon* _this() { return mi_this; }

    // The banner's height as a share of the screen's, as the ads facade
    // tells it: 0 when banners are not used or nothing knows it yet.
    static float FacadeBannerHeight();
    // Where FacadeBannerHeight reads it instead (a desktop tool, a test);
    // null: the facade. Forgotten when the engine ends.
    static void SetBannerHeightSource(std::function<float()> source);

    // Becomes the single instance (unless one exists), registers, hides.
    void Init();

    void SetHeight(float height) override;
    void SetFon(bool isShow) override;
    void SetColor(eng::Color color) override;
    void SetGravity(EGravity gravity) override;

    void OnClick(AButton&) override {}
    void SetLanguage(int) override {}
    // The banner sets the height.
    void SetOrientationPortrait() override {}
    void SetOrientationLandscape() override {}

    float _bannerHeight() const { return m_bannerHeight; }

protected:
    bool ClickTest() const override { return false; }
    void OnRemove() override;

private:
    float m_bannerHeight = 0;
    EGravity me_gravity = EGravity::BOTTOM;
    MainThreadRelay m_relay;
    inline static LayoutBannerFon* mi_this = nullptr;
    inline static std::function<float()> m_bannerHeightSource;
};

}  // namespace service

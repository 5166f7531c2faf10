#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/ads/ILayoutBanner.h"
#include "service/ui/LayoutAdUnits.h"

namespace service {

// The own networks' banner: a 6.4 : 1 strip h tall at the screen's top or
// bottom edge, in one of two forms: standard (picture, title, app icon,
// install button) or image-only (one picture). The whole strip is one
// `_REDIRECT` button. The banner loader shows and hides it; while it shows,
// the banner touch blockers keep the game's taps off it.
class LayoutBanner : public LayoutAdUnits, public ILayoutBanner {
public:
    static constexpr float kPositionZ = 4;
    static constexpr float kAspect = 6.4f;  // width : height

    eng::Transform* mh_trans = nullptr;
    eng::BoxCollider2D* mh_coll2DRedirect = nullptr;
    eng::GameObject* mh_objTypeImageOnly = nullptr;
    eng::SpriteRenderer* mh_spRenImageOnly = nullptr;
    eng::GameObject* mh_objTypeStandart = nullptr;
    eng::SpriteRenderer* mh_spRenScreen = nullptr;
    eng::TextMesh* mh_textTitle = nullptr;
    eng::SpriteRenderer* mh_spRenIcon = nullptr;
    eng::SpriteRenderer* mh_spRenButtonInstall = nullptr;
    eng::SpriteRenderer* mh_spRenBackground = nullptr;
    eng::SpriteRenderer* mh_spRenDizoRiz = nullptr;

    static void Fields(eng::FieldSet<LayoutBanner>& f);

    // Creates the banner once ("LayoutBanner") and leaves it hidden; null
    // without a service UI or its template.
    static LayoutBanner* Create();
    static LayoutBanner* _this() { return mi_this; }

    void SetGravity(EGravity gravity) override;
    void Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit,
              const std::string& urlClick) override;
    void Hide() override;
    void Destroy() override { LayoutAdUnits::Destroy(); }

    bool SetSprites() override;
    // The banner stays on screen; only the ad unit goes.
    void OnClosed() override;
    void SetLanguage(int) override {}
    void SetOrientationPortrait() override { Orientation(); }
    void SetOrientationLandscape() override { Orientation(); }

    bool shown() const { return m_shown; }
    float _bannerHeight() const { return m_bannerHeight; }
    float _iconHeightUnit() const { return m_iconHeightUnit; }
    float _screenHeightUnit() const { return m_screenHeightUnit; }
    float _screenIOHeightUnit() const { return m_screenIOHeightUnit; }

    void Init() override;

protected:
    void OnRemove() override;

private:
    using ALayout::Show;
    // Lays the strip out for a height h (world units); h must be above 0.
    void Layout(float h);
    void Orientation();

    float m_bannerHeight = 0;
    float m_iconHeightUnit = 0, m_screenHeightUnit = 0, m_screenIOHeightUnit = 0;
    bool m_shown = false;
    inline static LayoutBanner* mi_this = nullptr;
};

}  // namespace service

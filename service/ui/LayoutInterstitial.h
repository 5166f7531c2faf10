#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/ads/ILayoutInterstitial.h"
#include "service/ui/LayoutAdUnits.h"
#include "service/ui/ZImageWithBox.h"

#include <vector>

namespace service {

// The own networks' full-screen ad: the picture, the app's icon, title, five
// stars, description and an install button (each a `_REDIRECT` button), and a
// close button that works only after a countdown of `timeShow` seconds. The
// interstitial loader shows it with 3 s.
class LayoutInterstitial : public LayoutAdUnits, public ILayoutInterstitial {
public:
    static constexpr float kPositionZ = 3;

    eng::Transform* mh_objLeft = nullptr;
    ZImageWithBox mh_spRenFon;  // full screen; its collider swallows taps
    eng::SpriteRenderer* mh_spRenButtonClosed = nullptr;
    eng::BoxCollider2D* mh_boxButtonClosed = nullptr;
    eng::TextMesh* mh_textTimer = nullptr;
    eng::SpriteRenderer* mh_spRenButtonClosedIcon = nullptr;
    eng::SpriteRenderer* mh_spRenDizoRiz = nullptr;
    eng::SpriteRenderer* mh_spRenScreen = nullptr;
    eng::BoxCollider2D* mh_boxScreen = nullptr;
    eng::SpriteRenderer* mh_spRenIcon = nullptr;
    eng::BoxCollider2D* mh_boxIcon = nullptr;
    eng::Transform* mh_objCenter = nullptr;
    eng::TextMesh* mh_textTitle = nullptr;
    eng::TextMesh* mh_textDesc = nullptr;
    std::vector<eng::SpriteRenderer*> mmh_spRenStars;
    ZImage mh_spRenFonBotton;
    eng::SpriteRenderer* mh_spRenButtonInstallPortrait = nullptr;
    eng::BoxCollider2D* mh_boxButtonInstallPortrait = nullptr;
    eng::TextMesh* mh_textButtonInstallPortrait = nullptr;
    eng::SpriteRenderer* mh_spRenButtonInstallLandscape = nullptr;
    eng::BoxCollider2D* mh_boxButtonInstallLandscape = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        ALayout::Fields(f);
        f.Add("mh_objLeft", &LayoutInterstitial::mh_objLeft)
            .Add("mh_spRenFon", &LayoutInterstitial::mh_spRenFon)
            .Add("mh_spRenButtonClosed", &LayoutInterstitial::mh_spRenButtonClosed)
            .Add("mh_boxButtonClosed", &LayoutInterstitial::mh_boxButtonClosed)
            .Add("mh_textTimer", &LayoutInterstitial::mh_textTimer)
            .Add("mh_spRenButtonClosedIcon", &LayoutInterstitial::mh_spRenButtonClosedIcon)
            .Add("mh_spRenDizoRiz", &LayoutInterstitial::mh_spRenDizoRiz)
            .Add("mh_spRenScreen", &LayoutInterstitial::mh_spRenScreen)
            .Add("mh_boxScreen", &LayoutInterstitial::mh_boxScreen)
            .Add("mh_spRenIcon", &LayoutInterstitial::mh_spRenIcon)
            .Add("mh_boxIcon", &LayoutInterstitial::mh_boxIcon)
            .Add("mh_objCenter", &LayoutInterstitial::mh_objCenter)
            .Add("mh_textTitle", &LayoutInterstitial::mh_textTitle)
            .Add("mh_textDesc", &LayoutInterstitial::mh_textDesc)
            .Add("mmh_spRenStars", &LayoutInterstitial::mmh_spRenStars)
            .Add("mh_spRenFonBotton", &LayoutInterstitial::mh_spRenFonBotton)
            .Add("mh_spRenButtonInstallPortrait",
                 &LayoutInterstitial::mh_spRenButtonInstallPortrait)
            .Add("mh_boxButtonInstallPortrait", &LayoutInterstitial::mh_boxButtonInstallPortrait)
            .Add("mh_textButtonInstallPortrait", &LayoutInterstitial::mh_textButtonInstallPortrait)
            .Add("mh_spRenButtonInstallLandscape",
                 &LayoutInterstitial::mh_spRenButtonInstallLandscape)
            .Add("mh_boxButtonInstallLandscape", &LayoutInterstitial::mh_boxButtonInstallLandscape);
    }

    // Creates the interstitial once ("LayoutInterstitial") and leaves it
    // hidden; null without a service UI or its template.
    static LayoutInterstitial* Create();
    static LayoutInterstitial* _this() { return mi_this; }

    void Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit, const std::string& urlClick,
              int timeShow) override;
    void Hide() override;
    void Destroy() override { LayoutAdUnits::Destroy(); }

    bool SetSprites() override;
    // The close button: OnClosed, Hide (OnShowing), OnDestroy, in that order;
    // the ad unit is forgotten.
    void OnClosed() override;
    void SetLanguage(int) override {}
    void SetOrientationPortrait() override { Arrange(false); }
    void SetOrientationLandscape() override { Arrange(true); }

    bool shown() const { return m_shown; }
    // The close button works (the countdown has ended).
    bool closable() const { return mh_boxButtonClosed && mh_boxButtonClosed->enabled(); }
    float _iconHeightUnit() const { return m_iconHeightUnit; }
    float _screenHeightUnit() const { return m_screenHeightUnit; }

    void Init() override;

protected:
    void OnRemove() override;
    // The countdown has ended and the close button works.
    virtual void OnCountdownEnd() {}

private:
    using ALayout::Show;
    void Arrange(bool landscape);
    // The icon and picture sizes: the pictures' own, else the server's.
    AdUnitSize Sizes() const;
    void LockClose(bool locked);
    void ShowTimer(int seconds);
    eng::Sequence IECountdown(int seconds);

    float m_iconHeightUnit = 0, m_screenHeightUnit = 0;
    bool m_landscape = false;
    bool m_shown = false;
    inline static LayoutInterstitial* mi_this = nullptr;
};

}  // namespace service

/*
 * Shows the own-network banner as a strip whose parts are all sized from one height. Orientation
 * and Show post their work to the main thread: Layout sets the height and everything derived from
 * it, SetSprites draws the stored loader's pictures, and SetGravity moves the strip to its edge or
 * corner. Show's work carries a ticket, and a later Show or Hide makes it stale. The strip's
 * origin is its bottom centre, which the pivots, the tap area and the edge positions all rely on.
 */
#include "service/ui/LayoutBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/ads/IOnLoaderAdUnit.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/LayoutBannerFon.h"
#include "service/ui/Layouts.h"

#include <cmath>

namespace service {

namespace {
// The strip is centred on its origin, so its ends lie at plus and minus this times h.
constexpr float kHalfWidth = LayoutBanner::kAspect / 2;  // in h
constexpr float kInstallArtPixels = 256;                 // the install button's art is square
constexpr float kDizoRizArtPixels = 40;                  // the ad mark's art height
constexpr float kDizoRizShare = 0.1f;                    // the ad mark is 0.1·h tall
// This comes to 130: a strip 0.25 high gets 32.5, cut to font 32.
constexpr float kTitleFontPerUnit = 0.5f * 1000 * 0.26f;
constexpr float kTitleY = 0.6f;      // in h
constexpr float kIconInset = 1.01f;  // the icon's right edge, in h from the right end
// Upper bound of the range test in SetGravity, which counts on this value being the highest.
constexpr int kLastGravity = static_cast<int>(EGravity::BOTTOM_RIGHT);

EGravity FacadeGravity() {
    const IDizoRizGet* settings = DizoRiz::_thisGet();
    // Without ads settings the banner goes to the bottom centre.
    return settings ? settings->_eBannerGravity() : EGravity::BOTTOM;
}

void SetX(eng::Component* c, float x) {
    if (!c) return;
    // Depth is kept, while y goes to 0, the strip's bottom line; the sprites moved this way have
    // their pivot at their lower edge.
    const float z = c->transform().localPosition().z;
    c->transform().SetLocalPosition({x, 0, z});
}
}  // namespace

void LayoutBanner::Fields(eng::FieldSet<LayoutBanner>& f) {
    ALayout::Fields(f);
    f.Add("mh_trans", &LayoutBanner::mh_trans)
        .Add("mh_coll2DRedirect", &LayoutBanner::mh_coll2DRedirect)
        .Add("mh_objTypeImageOnly", &LayoutBanner::mh_objTypeImageOnly)
        .Add("mh_spRenImageOnly", &LayoutBanner::mh_spRenImageOnly)
        .Add("mh_objTypeStandart", &LayoutBanner::mh_objTypeStandart)
        .Add("mh_spRenScreen", &LayoutBanner::mh_spRenScreen)
        .Add("mh_textTitle", &LayoutBanner::mh_textTitle)
        .Add("mh_spRenIcon", &LayoutBanner::mh_spRenIcon)
        .Add("mh_spRenButtonInstall", &LayoutBanner::mh_spRenButtonInstall)
        .Add("mh_spRenBackground", &LayoutBanner::mh_spRenBackground)
        .Add("mh_spRenDizoRiz", &LayoutBanner::mh_spRenDizoRiz);
}

LayoutBanner* LayoutBanner::Create() {
    // A second call returns the standing layout; once OnRemove has cleared mi_this, the next call
    // builds a new one.
    return CreateOnce(mi_this, "LayoutBanner", kPositionZ);
}

void LayoutBanner::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

void LayoutBanner::Init() {
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        if (mh_spRenBackground) {
            mh_spRenBackground->sprite = sprites->_rect_180_angle_0_pivol_bottonCenter();
            // Sprite and mode are set once; the size follows in Layout, when the height is known.
            mh_spRenBackground->drawMode = eng::SpriteDrawMode::Sliced;
        }
    }
    SetGravity(FacadeGravity());
}

void LayoutBanner::Orientation() {
    // Show doubles the same reading when it lays out late; both must agree or the strip would
    // change size between the two paths.
    const float h = 2 * LayoutBannerFon::FacadeBannerHeight();
    // The height is read now and laid out with the value read, whatever a
    // later orientation reads before the work runs.
    Post([this, h] { Layout(h); });
}

void LayoutBanner::Layout(float h) {
    // Written as a negation so that NaN is refused along with zero and negative heights.
    if (!(h > 0)) {
        // Nothing knows the banner's height yet: nothing to size by.
        eng::Log::Error("LayoutBanner: Layout: ERROR : banner height " + std::to_string(h) +
                        "; not laid out");
        // Zero makes SetSprites refuse to draw and the next Show try the layout again.
        m_bannerHeight = 0;
        return;
    }
    // Stored first, since SetSprites and SetGravity below read the member, not the argument.
    m_bannerHeight = h;
    // Pixels per world unit: a picture 100 pixels high on a strip 0.2 high needs 500. These start
    // from the server's sizes; SetSprites replaces the ones it draws with.
    m_iconHeightUnit = _bannerSize().m_iconHeight / h;
    m_screenHeightUnit = _bannerSize().m_screenHeight / h;
    m_screenIOHeightUnit = _bannerSizeIO().m_screenHeight / h;
    IDizoRizTextures* art = Layouts::_getIDizoRizTextures();
    // 256 pixels at 256 / h per unit make the button exactly h tall and h wide.
    if (mh_spRenButtonInstall && art)
        mh_spRenButtonInstall->sprite =
            ArtSprite(art->_bannerInstall(), {kInstallArtPixels, kInstallArtPixels}, {1, 0},
                      kInstallArtPixels / h);
    if (mh_textTitle) {
        mh_textTitle->fontSize = static_cast<int>(h * kTitleFontPerUnit);
        const eng::Vec3 at = mh_textTitle->transform().localPosition();
        mh_textTitle->transform().SetLocalPosition({at.x, kTitleY * h, at.z});
    }
    // At h = 0.2 this is 40 / 0.2 / 0.1 = 2000 pixels per unit, so the mark is 0.02 tall, a tenth
    // of the strip.
    if (mh_spRenDizoRiz && art)
        mh_spRenDizoRiz->sprite = ArtSprite(art->_dizoRiz(), {228, kDizoRizArtPixels}, {0.5f, 0},
                                            kDizoRizArtPixels / h / kDizoRizShare);
    if (mh_spRenBackground) mh_spRenBackground->size = {kAspect * h, h};
    // Redraws an ad already stored at the new height. The result is not needed: with no ad yet,
    // the rest of the strip is still laid out.
    SetSprites();
    if (mh_coll2DRedirect) {
        mh_coll2DRedirect->size = {kAspect * h, h};
        // Raised by half the height, because the box is centred on its offset while the strip
        // stands on its origin.
        mh_coll2DRedirect->offset = {0, 0.5f * h};
    }
    SetX(mh_spRenScreen, -kHalfWidth * h);
    // The install button fills the last h on the right, so the icon ends 0.01 h before it: at h =
    // 0.2, 0.202 from the end.
    SetX(mh_spRenIcon, kHalfWidth * h - kIconInset * h);
    SetX(mh_spRenButtonInstall, kHalfWidth * h);
    if (ILayoutBannerFon* fon = LayoutBannerFon::_this()) fon->SetHeight(h);
    // Placed again because the top and corner positions depend on the height.
    SetGravity(FacadeGravity());
}

bool LayoutBanner::SetSprites() {
    // No loader before the first Show or after Destroy.
    if (!mi_onLoaderAdUnit) return false;
    // The height is a divisor below, so zero must not get past here.
    if (!(m_bannerHeight > 0)) {
        eng::Log::Error("LayoutBanner: SetSprites: ERROR : the banner has no height; no sprites");
        return false;
    }
    const IOnLoaderAdUnit& loader = *mi_onLoaderAdUnit;
    std::shared_ptr<eng::Texture> icon = loader.GetIcon();
    std::shared_ptr<eng::Texture> screen = loader.GetScreen();
    // The full layout needs both pictures; with either missing the single picture is tried.
    if (icon && screen) {
        // One layout object serves ad after ad, so the form not in use is switched off each time.
        if (mh_objTypeStandart) mh_objTypeStandart->SetActive(true);
        if (mh_objTypeImageOnly) mh_objTypeImageOnly->SetActive(false);
        // Each picture is drawn h tall: by its own pixels, which are the
        // server's sizes when they agree (a picture of another size would
        // otherwise be drawn off the strip).
        m_iconHeightUnit = icon->height() / m_bannerHeight;
        m_screenHeightUnit = screen->height() / m_bannerHeight;
        // The icon is held by its lower right corner and the screen picture by its lower left, the
        // corners that Layout places with SetX.
        if (mh_spRenIcon) mh_spRenIcon->sprite = WholeSprite(icon, {1, 0}, m_iconHeightUnit);
        if (mh_spRenScreen)
            mh_spRenScreen->sprite = WholeSprite(screen, {0, 0}, m_screenHeightUnit);
        if (mh_textTitle) mh_textTitle->text = loader.GetTitle();
    } else if (std::shared_ptr<eng::Texture> only = loader.GetScreenOnly()) {
        if (mh_objTypeImageOnly) mh_objTypeImageOnly->SetActive(true);
        if (mh_objTypeStandart) mh_objTypeStandart->SetActive(false);
        // Held by its bottom centre, this picture sits on the strip's origin and needs no SetX.
        m_screenIOHeightUnit = only->height() / m_bannerHeight;
        if (mh_spRenImageOnly)
            mh_spRenImageOnly->sprite = WholeSprite(only, {0.5f, 0}, m_screenIOHeightUnit);
    }
    return true;
}

void LayoutBanner::Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit,
                        const std::string& urlClick) {
    // Taken at the call, not when the work runs, so the order of the calls decides which one
    // counts.
    const unsigned ticket = NewTicket();
    // What was asked is kept in the work: a later Show, Hide or Destroy
    // before it runs makes it stale.
    Post([this, ticket, loader, adUnit, urlClick] {
        // If this Show took ticket 5 and a Hide followed, the current one is 6: the work ends
        // here, before it replaces the stored ad.
        if (ticket != _ticket()) return;
        // Stored before laying out, because Layout and SetSprites draw from the stored loader.
        Store(loader, adUnit, urlClick);
        // Laid out before the banner's height was known: try again now.
        if (!(m_bannerHeight > 0)) Layout(2 * LayoutBannerFon::FacadeBannerHeight());
        // When drawing is refused the ad stays stored, but this call neither shows the strip nor
        // blocks the taps under it.
        if (!SetSprites()) return;
        ALayout::Show();
        // A Show over a visible banner only changes the ad; the blocker is already on.
        if (!m_shown) {
            m_shown = true;
            if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
                blockers->SetBanner(true);
        }
    });
}

void LayoutBanner::Hide() {
    // Cancels a Show still waiting for the main thread, which would otherwise bring the banner
    // back after this Hide.
    NewTicket();
    ALayout::Hide();
    // Only a banner that was shown releases the blocker, so the Hide at creation and repeated ones
    // leave it alone.
    if (!m_shown) return;
    m_shown = false;
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetBanner(false);
}

void LayoutBanner::OnClosed() {
    IOnClientAdUnit* adUnit = mi_onClientAdUnit;
    // Cleared before the call, so a second tap, or a close from within OnDestroy, does not report
    // the same ad twice.
    mi_onClientAdUnit = nullptr;
    if (adUnit) adUnit->OnDestroy();
}

void LayoutBanner::SetGravity(EGravity gravity) {
    const int g = static_cast<int>(gravity);
    // A value outside the known range leaves the banner, its backing and the blocker where they
    // are.
    if (g < 0 || g > kLastGravity) return;
    const float h = m_bannerHeight;
    ILayout* layouts = Layouts::_this();
    const float left = layouts ? layouts->_xLeft() : 0;
    if (mh_trans) {
        // The screen's edges are at y = 1 and y = -1. A strip 0.2 high stands at 0.8 to touch the
        // top; with the left edge at -1.5 and a half width of 0.6, `side` is -0.9.
        const float top = 1 - h, bottom = -1, side = left + kHalfWidth * h;
        eng::Vec2 at;
        switch (gravity) {
            case EGravity::TOP:
                at = {0, top};
                break;
            case EGravity::BOTTOM:
                at = {0, bottom};
                break;
            case EGravity::TOP_LEFT:
                at = {side, top};
                break;
            case EGravity::TOP_RIGHT:
                // The right side is the left one mirrored, which relies on the screen being
                // centred on x = 0.
                at = {-side, top};
                break;
            case EGravity::BOTTOM_LEFT:
                at = {side, bottom};
                break;
            case EGravity::BOTTOM_RIGHT:
                at = {-side, bottom};
                break;
        }
        mh_trans->SetLocalPosition({at.x, at.y, mh_trans->localPosition().z});
    }
    // The backing and the tap blocker get the same gravity even when the strip has no transform to
    // move, so the three stay on one edge.
    if (ILayoutBannerFon* fon = LayoutBannerFon::_this()) fon->SetGravity(gravity);
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetGravity(gravity);
}

}  // namespace service

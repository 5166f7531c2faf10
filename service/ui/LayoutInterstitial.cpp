/*
 * Lays out and runs a full-screen ad card for one loader and one ad unit at a time. Show posts its
 * work, which stores the ad, arranges the card for the current orientation, fills in pictures and
 * texts, blocks the game's taps and starts the countdown. Arrange works out the pixel densities
 * that SetSprites needs, so it has to run first. Hide undoes the showing and reports it, and
 * OnClosed wraps Hide with the ad unit's closing calls. The ticket ties posted work to the latest
 * request, and m_shown pairs each blocking of taps with one release.
 */
#include "service/ui/LayoutInterstitial.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/ads/IOnLoaderAdUnit.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"

#include <string>

namespace service {

namespace {

// One orientation's fonts, places and pixel densities.
struct Look {
    int timerFont;
    float closeX, closePixelsPerUnit;
    eng::Vec2 dizoRizAt;
    float dizoRizPixelsPerUnit;
    float iconHeight;  // world units
    eng::Vec2 iconAt;
    float centerY;
    float bottomHeight;
    bool portraitInstall;  // which install button shows
    eng::Vec2 installLandscapeAt;
    float installLandscapePixelsPerUnit;
};

// The zeros at the end belong to the landscape install button, which Arrange does not read while
// portraitInstall is true.
constexpr Look kPortrait{
    40, 0.08f, 1200, {0.044f, -1.613f}, 1500, 0.233f, {0, 0.19f}, -0.27f, 0.38f, true, {}, 0};
constexpr Look kLandscape{45,     0.13f, 900,   {0.089f, -1.98f}, 1300, 0.38f, {-0.8f, -0.7f},
                          -0.75f, 0.52f, false, {0.8f, 0.3f},     690};
constexpr float kLandscapeScreenHeight = 1.48f;  // the picture's height in landscape
constexpr int kTitleFont = 50;
constexpr int kDescFont = 27;
constexpr int kInstallLabelFont = 55;
constexpr float kStarPixelsPerUnit = 1000;
constexpr float kInstallPortraitPixelsPerUnit = 442;
// Art sizes (pixels) of the layout registry's textures.
constexpr eng::Vec2 kClosedArt{128, 128};
constexpr eng::Vec2 kClosedIconArt{55, 56};
constexpr eng::Vec2 kDizoRizArt{228, 40};
constexpr eng::Vec2 kStarArt{110, 100};
constexpr eng::Vec2 kInstallPortraitArt{300, 100};
constexpr eng::Vec2 kInstallLandscapeArt{256, 256};

// Moves x and y and keeps the component's own z, so its depth order stays as it was set up.
void SetLocal(eng::Component* c, eng::Vec2 at) {
    if (!c) return;
    c->transform().SetLocalPosition({at.x, at.y, c->transform().localPosition().z});
}
// A collider the size the sprite is drawn.
void FitCollider(eng::BoxCollider2D* box, const eng::SpriteRenderer* ren) {
    // The size is read from the sprite, so the sprite has to be assigned before this is called.
    // The zero offset suits sprites with a centred pivot.
    if (!box || !ren || !ren->sprite) return;
    box->size = ren->sprite->size();
    box->offset = {};
}
void SetActive(eng::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}
}  // namespace

LayoutInterstitial* LayoutInterstitial::Create() {
    return CreateOnce(mi_this, "LayoutInterstitial", kPositionZ);
}

void LayoutInterstitial::OnRemove() {
    // Only the registered instance clears the pointer that _this() returns.
    if (mi_this == this) mi_this = nullptr;
}

void LayoutInterstitial::Init() {
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    if (!sprites) return;
    // No sizes are given here; Arrange sets them once the screen's size and the orientation are
    // known.
    mh_spRenFon.SetSprite(sprites->_rect_180_angle_0_pivol_center());
    mh_spRenFonBotton.SetSprite(sprites->_rect_180_angle_0_pivol_bottonCenter());
}

LayoutAdUnits::AdUnitSize LayoutInterstitial::Sizes() const {
    // The downloaded pictures' own pixels: the server's sizes when they agree,
    // and a picture of another size still spans the screen as it should.
    AdUnitSize s = _interSize();
    // Without a loader the server's sizes stand. With one, icon and picture are replaced
    // independently, so one missing picture keeps its server size.
    if (!mi_onLoaderAdUnit) return s;
    if (auto icon = mi_onLoaderAdUnit->GetIcon()) s.m_iconHeight = icon->height();
    if (auto screen = mi_onLoaderAdUnit->GetScreen()) {
        s.m_screenHeight = screen->height();
        s.m_screenWidth = screen->width();
    }
    return s;
}

void LayoutInterstitial::Arrange(bool landscape) {
    // Stored before the early return, because Show arranges the card again from this value.
    m_landscape = landscape;
    ILayout* layouts = Layouts::_this();
    IDizoRizTextures* art = Layouts::_getIDizoRizTextures();
    if (!layouts || !art) return;
    const Look& look = landscape ? kLandscape : kPortrait;
    const float left = layouts->_xLeft();
    const float width = layouts->_screenFullSize().x;
    mh_spRenFon.SetSize(layouts->_screenFullSize());
    if (mh_objLeft) {
        // The group follows the screen's left edge, which moves with the screen's width; y and z
        // are kept.
        const eng::Vec3 at = mh_objLeft->localPosition();
        mh_objLeft->SetLocalPosition({left, at.y, at.z});
    }
    if (mh_textTimer) mh_textTimer->fontSize = look.timerFont;
    if (mh_spRenButtonClosed) {
        SetLocal(mh_spRenButtonClosed,
                 {look.closeX, mh_spRenButtonClosed->transform().localPosition().y});
        mh_spRenButtonClosed->sprite =
            ArtSprite(art->_interClosed(), kClosedArt, {0.5f, 0.5f}, look.closePixelsPerUnit);
        FitCollider(mh_boxButtonClosed, mh_spRenButtonClosed);
    }
    if (mh_spRenButtonClosedIcon)
        mh_spRenButtonClosedIcon->sprite = ArtSprite(art->_interClosedIcon(), kClosedIconArt,
                                                     {0.5f, 0.5f}, look.closePixelsPerUnit);
    if (mh_spRenDizoRiz) {
        SetLocal(mh_spRenDizoRiz, look.dizoRizAt);
        mh_spRenDizoRiz->sprite =
            ArtSprite(art->_dizoRiz(), kDizoRizArt, {0, 0}, look.dizoRizPixelsPerUnit);
    }
    const AdUnitSize sizes = Sizes();
    // Pixels per world unit. In landscape the picture's height is fixed: 720 px / 1.48 gives about
    // 486. In portrait the picture spans the screen: 1080 px on a screen 1.125 units wide gives
    // 960.
    m_screenHeightUnit =
        landscape ? sizes.m_screenHeight / kLandscapeScreenHeight : sizes.m_screenWidth / width;
    // Gives every icon the same drawn height: 128 px in portrait is 128 / 0.233, about 549 pixels
    // per unit.
    m_iconHeightUnit = sizes.m_iconHeight / look.iconHeight;
    // Uses the two densities just computed. The result is ignored, since the rest of the card is
    // laid out with or without an ad.
    SetSprites();
    if (mh_boxScreen && m_screenHeightUnit > 0 && sizes.m_screenHeight > 0) {
        // The picture's height in units, from which the width follows by its proportions: 1280 x
        // 720 in landscape gives 1.48 high and about 2.63 wide.
        const float hs = sizes.m_screenHeight / m_screenHeightUnit;
        mh_boxScreen->size = {hs * sizes.m_screenWidth / sizes.m_screenHeight, hs};
        // The picture's pivot is its top centre (see SetSprites), so the collider's centre lies
        // half a height below it.
        mh_boxScreen->offset = {0, -hs / 2};
    }
    SetLocal(mh_spRenIcon, look.iconAt);
    if (mh_boxIcon && m_iconHeightUnit > 0) {
        // Comes out as look.iconHeight; the collider is a square of that side, centred like the
        // icon.
        const float side = sizes.m_iconHeight / m_iconHeightUnit;
        mh_boxIcon->size = {side, side};
        mh_boxIcon->offset = {};
    }
    if (mh_objCenter) {
        const eng::Vec3 at = mh_objCenter->localPosition();
        mh_objCenter->SetLocalPosition({at.x, look.centerY, at.z});
    }
    if (mh_textTitle) mh_textTitle->fontSize = kTitleFont;
    for (eng::SpriteRenderer* star : mmh_spRenStars) {
        if (star)
            star->sprite = ArtSprite(art->_interStar(), kStarArt, {0.5f, 0.5f}, kStarPixelsPerUnit);
    }
    if (mh_textDesc) mh_textDesc->fontSize = kDescFont;
    mh_spRenFonBotton.SetSize({width, look.bottomHeight});
    // Exactly one of the two install buttons is active, and only that one gets its sprite and
    // collider below.
    SetActive(mh_spRenButtonInstallPortrait, look.portraitInstall);
    SetActive(mh_spRenButtonInstallLandscape, !look.portraitInstall);
    if (look.portraitInstall && mh_spRenButtonInstallPortrait) {
        mh_spRenButtonInstallPortrait->sprite =
            ArtSprite(art->_interInstallPortrait(), kInstallPortraitArt, {0.5f, 0.5f},
                      kInstallPortraitPixelsPerUnit);
        FitCollider(mh_boxButtonInstallPortrait, mh_spRenButtonInstallPortrait);
        if (mh_textButtonInstallPortrait)
            mh_textButtonInstallPortrait->fontSize = kInstallLabelFont;
    }
    if (!look.portraitInstall && mh_spRenButtonInstallLandscape) {
        SetLocal(mh_spRenButtonInstallLandscape, look.installLandscapeAt);
        mh_spRenButtonInstallLandscape->sprite =
            ArtSprite(art->_bannerInstall(), kInstallLandscapeArt, {0.5f, 0.5f},
                      look.installLandscapePixelsPerUnit);
        FitCollider(mh_boxButtonInstallLandscape, mh_spRenButtonInstallLandscape);
    }
}

// Fills the card from the stored loader. Returns false with nothing changed when there is no
// loader, when either picture is missing or when a density is not above 0; Show then leaves the
// card unshown.
bool LayoutInterstitial::SetSprites() {
    if (!mi_onLoaderAdUnit) return false;
    std::shared_ptr<eng::Texture> icon = mi_onLoaderAdUnit->GetIcon();
    std::shared_ptr<eng::Texture> screen = mi_onLoaderAdUnit->GetScreen();
    if (!icon || !screen) return false;
    // Written as "not above 0" so that NaN is refused as well; the densities are still 0 if
    // Arrange has not got as far as computing them.
    if (!(m_iconHeightUnit > 0) || !(m_screenHeightUnit > 0)) {
        eng::Log::Error("LayoutInterstitial: SetSprites: ERROR : no picture sizes; no sprites");
        return false;
    }
    if (mh_spRenIcon) mh_spRenIcon->sprite = WholeSprite(icon, {0.5f, 0.5f}, m_iconHeightUnit);
    // The pivot at the top centre lets the picture hang down from its place whatever its height.
    if (mh_spRenScreen) mh_spRenScreen->sprite = WholeSprite(screen, {0.5f, 1}, m_screenHeightUnit);
    if (mh_textTitle) mh_textTitle->text = mi_onLoaderAdUnit->GetTitle();
    if (mh_textDesc) mh_textDesc->text = mi_onLoaderAdUnit->GetDescription();
    return true;
}

void LayoutInterstitial::Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit,
                              const std::string& urlClick, int timeShow) {
    // Taken at the call, not in the posted work, so that the last request made wins. The loader
    // and ad unit are captured as plain pointers and must still exist when the work runs.
    const unsigned ticket = NewTicket();
    // What was asked is kept in the work: a later Show, Hide or Destroy
    // before it runs makes it stale.
    Post([this, ticket, loader, adUnit, urlClick, timeShow] {
        if (ticket != _ticket()) return;
        Store(loader, adUnit, urlClick);
        // Laid out (sizes, colliders) for this ad's pictures.
        Arrange(m_landscape);
        // Leaves before anything is shown or blocked, so an ad without pictures does not lock the
        // game's taps.
        if (!SetSprites()) return;
        ALayout::Show();
        // A second Show over a visible card changes the ad but does not block the taps again.
        if (!m_shown) {
            m_shown = true;
            if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
                blockers->SetFullScreen(true);
        }
        // A countdown left from the previous ad would otherwise run beside the new one and unlock
        // the close button early.
        StopSequences("IECountdown");
        if (timeShow > 0) {
            StartSequence(IECountdown(timeShow), "IECountdown");
        } else {
            // With no time to wait the close button works at once, and OnCountdownEnd is still
            // called as after a countdown.
            LockClose(false);
            OnCountdownEnd();
        }
    });
}

void LayoutInterstitial::Hide() {
    // Makes a Show that is posted but has not run yet stale, so it cannot bring the card back.
    NewTicket();
    if (mh_spRenIcon) mh_spRenIcon->sprite = nullptr;
    if (mh_spRenScreen) mh_spRenScreen->sprite = nullptr;
    ALayout::Hide();
    // Heard once per showing: the loader's own Hide after the close finds
    // the card already gone.
    if (!m_shown) return;
    // Cleared before the calls below, so a Hide made from inside OnShowing stops at the check
    // above.
    m_shown = false;
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(false);
    if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}

void LayoutInterstitial::OnClosed() {
    // The member stays set through Hide, which needs it for OnShowing, and is cleared before
    // OnDestroy so that the card no longer points to the unit by then. The local copy carries the
    // last call.
    IOnClientAdUnit* adUnit = mi_onClientAdUnit;
    if (adUnit) adUnit->OnClosed();
    Hide();
    mi_onClientAdUnit = nullptr;
    if (adUnit) adUnit->OnDestroy();
}

// The countdown's number and the close icon take turns in the same button, and its collider is on
// only while the icon shows.
void LayoutInterstitial::LockClose(bool locked) {
    SetActive(mh_textTimer, locked);
    SetActive(mh_spRenButtonClosedIcon, !locked);
    if (mh_boxButtonClosed) mh_boxButtonClosed->SetEnabled(!locked);
}

void LayoutInterstitial::ShowTimer(int seconds) {
    if (mh_textTimer) mh_textTimer->text = std::to_string(seconds);
}

eng::Sequence LayoutInterstitial::IECountdown(int seconds) {
    LockClose(true);
    float t = 0;
    ShowTimer(seconds);
    for (;;) {
        co_await eng::WaitFrame{};
        t += eng::Time::deltaTime();
        if (t > 1) {
            // Keeps the remainder, so frame lengths do not add up to a drift. From 3 the number
            // goes to 2, 1 and 0, one step for each second passed, and 0 ends the countdown.
            t -= 1;
            --seconds;
            ShowTimer(seconds);
            if (seconds <= 0) break;
        }
        // A frame longer than a second (a hitch, the app paused) ends it.
        if (t >= 1) break;
    }
    LockClose(false);
    // Called after the unlocking, so an override finds closable() true when the button has its
    // collider.
    OnCountdownEnd();
}

}  // namespace service

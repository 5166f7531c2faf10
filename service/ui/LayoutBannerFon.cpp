/*
 * Sizes, places and colours the strip behind a banner, in world units where the screen runs from
 * -1 to 1 vertically. The height arrives first through SetHeight, which also resizes the banner
 * touch blockers; SetGravity then uses the stored height to place a top strip. FacadeBannerHeight
 * is separate from this: it reports a share of the screen and does not touch the strip.
 */
#include "service/ui/LayoutBannerFon.h"

#include "engine/core/GameObject.h"
#include "service/ads/DizoRiz.h"
#include "service/core/Center.h"
#include "service/core/ServiceLifetime.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"

namespace service {

namespace {
bool IsTop(EGravity g) {
    return g == EGravity::TOP || g == EGravity::TOP_LEFT || g == EGravity::TOP_RIGHT;
}
constexpr int kLastGravity = static_cast<int>(EGravity::BOTTOM_RIGHT);
}  // namespace

void LayoutBannerFon::Fields(eng::FieldSet<LayoutBannerFon>& f) {
    ALayout::Fields(f);
    f.Add("mh_trans", &LayoutBannerFon::mh_trans).Add("mh_spRenFon", &LayoutBannerFon::mh_spRenFon);
}

void LayoutBannerFon::SetBannerHeightSource(std::function<float()> source) {
    // The source is static and would outlive the engine, so setting one also registers its
    // removal; clearing it needs no such step.
    if (source) ServiceLifetime::AtShutdown([] { m_bannerHeightSource = nullptr; });
    m_bannerHeightSource = std::move(source);
}

float LayoutBannerFon::FacadeBannerHeight() {
    if (m_bannerHeightSource) return m_bannerHeightSource();
    const IDizoRizGet* settings = DizoRiz::_thisGet();
    if (!settings || !settings->_bannerIsUse()) return 0;
    ICenter* center = Center::_this();
    return center ? center->BannerGetHeight() : 0;
}

void LayoutBannerFon::OnRemove() {
    // A second instance that Init turned away must not clear the pointer to the first.
    if (mi_this == this) mi_this = nullptr;
}

void LayoutBannerFon::Init() {
    if (mi_this) return;
    mi_this = this;
    if (auto* layouts = dynamic_cast<Layouts*>(Layouts::_this()))
        layouts->AddFrameSetOrientation(this);
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites())
        mh_spRenFon.SetSprite(sprites->_rect_180_angle_0_pivol_bottonCenter(),
                              mh_spRenFon.m_spRen ? mh_spRenFon.m_spRen->size : eng::Vec2{});
    Hide();
}

void LayoutBannerFon::SetHeight(float height) {
    m_bannerHeight = height;
    ILayout* layouts = Layouts::_this();
    const float width = layouts ? layouts->_screenFullSize().x : 0;
    // The strip's sprite is bottom-centred: its collider's centre is h/2 up.
    mh_spRenFon.SetSize({width, height});
    if (eng::BoxCollider2D* box = mh_spRenFon._boxCollider2d()) box->offset = {0, height / 2};
    // The banner blockers cover the same strip (they take a share of the
    // screen's height, which is 2 units).
    if (auto* blockers =
            dynamic_cast<ColliderForMainCameraGames*>(ColliderForMainCameraGames::_this())) {
        // A height of 0.3 units is a share of 0.3 / 2 = 0.15.
        blockers->SetBannerHeight(height / 2);
        if (layouts) blockers->SetOrientationPortrait(layouts->_screenFullSize());
    }
}

void LayoutBannerFon::SetFon(bool isShow) {
    gameObject().SetActive(isShow);
}

void LayoutBannerFon::SetColor(eng::Color color) {
    m_relay.Post([this, color] {
        // The renderer is checked when the posted work runs, not when the colour is asked for.
        if (mh_spRenFon.m_spRen) mh_spRenFon.m_spRen->color = color;
    });
}

void LayoutBannerFon::SetGravity(EGravity gravity) {
    if (static_cast<int>(gravity) > kLastGravity || static_cast<int>(gravity) < 0) return;
    me_gravity = gravity;
    if (!mh_trans) return;
    const float z = mh_trans->localPosition().z;
    // The position is the strip's bottom edge: at height 0.3 a top strip sits at 0.7 and ends at
    // 1, a bottom one starts at -1. A later SetHeight does not move it, so a top strip needs
    // SetGravity again.
    mh_trans->SetLocalPosition({0, IsTop(gravity) ? 1 - m_bannerHeight : -1, z});
}

}  // namespace service

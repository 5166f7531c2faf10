#include "service/ui/ColliderForMainCameraGames.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "service/ui/LayoutBanner.h"
#include "service/ui/Layouts.h"

#include <algorithm>

namespace service {

void ColliderForMainCameraGames::Fields(eng::FieldSet<ColliderForMainCameraGames>& f) {
    f.Add("mh_colliderBanner_2D", &ColliderForMainCameraGames::mh_colliderBanner_2D)
        .Add("mh_colliderBanner_3D", &ColliderForMainCameraGames::mh_colliderBanner_3D)
        .Add("mh_colliderFullScreen_2D", &ColliderForMainCameraGames::mh_colliderFullScreen_2D)
        .Add("mh_colliderFullScreen_3D", &ColliderForMainCameraGames::mh_colliderFullScreen_3D)
        .Add("m_distance", &ColliderForMainCameraGames::m_distance);
}

void ColliderForMainCameraGames::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

void ColliderForMainCameraGames::Init() {
    if (mi_this) return;
    mi_this = this;
    m_fullScreenUsers = m_bannerUsers = 0;
    for (eng::Component* c : {static_cast<eng::Component*>(mh_colliderBanner_2D),
                              static_cast<eng::Component*>(mh_colliderBanner_3D),
                              static_cast<eng::Component*>(mh_colliderFullScreen_2D),
                              static_cast<eng::Component*>(mh_colliderFullScreen_3D)}) {
        Show(c, false);
    }
}

void ColliderForMainCameraGames::Show(eng::Component* collider, bool active) {
    if (collider) collider->gameObject().SetActive(active);
}

void ColliderForMainCameraGames::Count(int& users, bool active, const char* what) {
    if (active) {
        ++users;
    } else if (users > 0) {
        --users;
    } else {
        eng::Log::Error(std::string("ColliderForMainCameraGames: ") + what +
                        ": ERROR : switched off more often than on");
    }
}

// A blocker goes up at once but comes down at the end of the frame: the tap
// that closes a service screen is handled by the service UI before the game
// sees the same touch, and must not fall through to the game under it.
void ColliderForMainCameraGames::SetBanner(bool active) {
    Count(m_bannerUsers, active, "SetBanner");
    if (m_bannerUsers > 0) {
        Show(mh_colliderBanner_2D, true);
        Show(mh_colliderBanner_3D, true);
    } else {
        m_releasePending = true;
    }
}

void ColliderForMainCameraGames::SetFullScreen(bool active) {
    Count(m_fullScreenUsers, active, "SetFullScreen");
    if (m_fullScreenUsers > 0) {
        Show(mh_colliderFullScreen_2D, true);
        Show(mh_colliderFullScreen_3D, true);
    } else {
        m_releasePending = true;
    }
}

void ColliderForMainCameraGames::LateUpdate() {
    if (!m_releasePending) return;
    m_releasePending = false;
    if (m_bannerUsers == 0) {
        Show(mh_colliderBanner_2D, false);
        Show(mh_colliderBanner_3D, false);
    }
    if (m_fullScreenUsers == 0) {
        Show(mh_colliderFullScreen_2D, false);
        Show(mh_colliderFullScreen_3D, false);
    }
}

void ColliderForMainCameraGames::SetSizes(eng::Vec2 size) {
    // The screen is 2 units tall, so the banner's fraction doubles. The
    // blockers cover the banner's own strip (banners are 6.4 : 1, at most the
    // screen's width), not the whole edge: the game's corner buttons beside
    // the banner keep working.
    m_screenSize = size;
    const float height = 2 * m_bannerHeight;
    const eng::Vec2 banner{std::min(size.x, LayoutBanner::kAspect * height), height};
    if (mh_colliderBanner_2D) mh_colliderBanner_2D->size = banner;
    if (mh_colliderBanner_3D) mh_colliderBanner_3D->size = {banner.x, banner.y, 0};
    if (mh_colliderFullScreen_2D) mh_colliderFullScreen_2D->size = size;
    if (mh_colliderFullScreen_3D) mh_colliderFullScreen_3D->size = {size.x, size.y, 0};
    SetGravity(m_gravity);
}

void ColliderForMainCameraGames::SetOrientationPortrait(eng::Vec2 size) {
    SetSizes(size);
}

void ColliderForMainCameraGames::SetOrientationLandscape(eng::Vec2 size) {
    SetSizes(size);
}

void ColliderForMainCameraGames::SetGravity(EGravity gravity) {
    const int g = static_cast<int>(gravity);
    if (g > 5) return;
    m_gravity = gravity;
    const bool top =
        gravity == EGravity::TOP || gravity == EGravity::TOP_LEFT || gravity == EGravity::TOP_RIGHT;
    const bool left = gravity == EGravity::TOP_LEFT || gravity == EGravity::BOTTOM_LEFT;
    const bool right = gravity == EGravity::TOP_RIGHT || gravity == EGravity::BOTTOM_RIGHT;
    const float halfScreen = m_screenSize.x / 2;
    auto place = [&](eng::Transform& t, eng::Vec2 size) {
        const float z = t.localPosition().z;
        const float x = left ? -halfScreen + size.x / 2 : right ? halfScreen - size.x / 2 : 0;
        t.SetLocalPosition({x, top ? 1 - size.y / 2 : -1 + size.y / 2, z});
    };
    if (mh_colliderBanner_2D) place(mh_colliderBanner_2D->transform(), mh_colliderBanner_2D->size);
    if (mh_colliderBanner_3D)
        place(mh_colliderBanner_3D->transform(),
              {mh_colliderBanner_3D->size.x, mh_colliderBanner_3D->size.y});
}

void ColliderForMainCameraGames::Update() {
    // In front of the game's camera wherever it looks (the road follows the
    // car). Not the service camera: it never sees the game.
    eng::Camera* game = engine().graphics().MainCamera();
    ILayout* layouts = Layouts::_this();
    if (!game || (layouts && layouts->_camera() == game)) return;
    const eng::Vec3 at = game->transform().position();
    transform().SetPosition({at.x, at.y, at.z + m_distance});
    // Sized for a view 2 units tall, as the service camera's: scaled to what
    // the game's camera shows (more than that on a letterboxed screen).
    const float scale = game->viewHalfHeight();
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace service

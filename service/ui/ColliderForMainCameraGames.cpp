#include "service/ui/ColliderForMainCameraGames.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "service/ui/Layouts.h"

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
    // The screen is 2 units tall, so the banner's fraction doubles.
    const eng::Vec2 banner{size.x, 2 * m_bannerHeight};
    if (mh_colliderBanner_2D) mh_colliderBanner_2D->size = banner;
    if (mh_colliderBanner_3D) mh_colliderBanner_3D->size = {banner.x, banner.y, 0};
    if (mh_colliderFullScreen_2D) mh_colliderFullScreen_2D->size = size;
    if (mh_colliderFullScreen_3D) mh_colliderFullScreen_3D->size = {size.x, size.y, 0};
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
    const bool top =
        gravity == EGravity::TOP || gravity == EGravity::TOP_LEFT || gravity == EGravity::TOP_RIGHT;
    auto place = [top](eng::Transform& t, float height) {
        const float z = t.localPosition().z;
        t.SetLocalPosition({0, top ? 1 - height / 2 : -1 + height / 2, z});
    };
    if (mh_colliderBanner_2D)
        place(mh_colliderBanner_2D->transform(), mh_colliderBanner_2D->size.y);
    if (mh_colliderBanner_3D)
        place(mh_colliderBanner_3D->transform(), mh_colliderBanner_3D->size.y);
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

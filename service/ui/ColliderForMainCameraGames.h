#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/IColliderForMainCameraGames.h"

namespace service {

// Touch blockers: untagged colliders in front of the game's camera that the
// game's touch test (nearest collider only, touch objects only) hits instead
// of the game while a service screen or a banner covers that area.
//
// Counted: every screen that switches a blocker on switches it off again
// when it goes, and the blocker stays while any user remains, so the first of
// two screens to close does not free the game under the second.
//
// The blockers' object keeps in front of the game's main camera (it follows
// the road camera), `m_distance` units along its view.
class ColliderForMainCameraGames : public eng::Behaviour, public IColliderForMainCameraGames {
public:
    eng::BoxCollider2D* mh_colliderBanner_2D = nullptr;
    eng::BoxCollider* mh_colliderBanner_3D = nullptr;
    eng::BoxCollider2D* mh_colliderFullScreen_2D = nullptr;
    eng::BoxCollider* mh_colliderFullScreen_3D = nullptr;
    float m_distance = 1;  // in front of the game camera

    static void Fields(eng::FieldSet<ColliderForMainCameraGames>& f);

    static IColliderForMainCameraGames* _this() { return mi_this; }
    // Becomes the single instance (unless one exists) and clears the blockers.
    void Init();

    void SetBanner(bool active) override;
    void SetFullScreen(bool active) override;
    void SetOrientationPortrait(eng::Vec2 size) override;
    void SetOrientationLandscape(eng::Vec2 size) override;
    void SetGravity(EGravity gravity) override;
    // The banner's height as a fraction of the screen height (the ads facade
    // knows it); 0 until told.
    void SetBannerHeight(float fraction) { m_bannerHeight = fraction; }

    int fullScreenUsers() const { return m_fullScreenUsers; }
    int bannerUsers() const { return m_bannerUsers; }

protected:
    void OnRemove() override;
    void Update() override;
    // Blockers let go at the end of the frame, not at once (see the .cpp).
    void LateUpdate() override;

private:
    void SetSizes(eng::Vec2 size);
    static void Count(int& users, bool active, const char* what);
    static void Show(eng::Component* collider, bool active);

    int m_fullScreenUsers = 0;
    int m_bannerUsers = 0;
    bool m_releasePending = false;
    float m_bannerHeight = 0;
    eng::Vec2 m_screenSize{0, 0};
    EGravity m_gravity = EGravity::BOTTOM;
    inline static IColliderForMainCameraGames* mi_this = nullptr;
};

}  // namespace service

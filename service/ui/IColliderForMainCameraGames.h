#pragma once

#include "engine/core/Math.h"
#include "service/ads/EGravity.h"

namespace service {

// The touch blockers in front of the game's camera.
class IColliderForMainCameraGames {
public:
    virtual ~IColliderForMainCameraGames() = default;
    // Counted: each true needs its own false before the blockers go.
    virtual void SetBanner(bool active) = 0;
    virtual void SetFullScreen(bool active) = 0;
    virtual void SetOrientationPortrait(eng::Vec2 size) = 0;
    virtual void SetOrientationLandscape(eng::Vec2 size) = 0;
    virtual void SetGravity(EGravity gravity) = 0;
};

}  // namespace service

#pragma once

#include "engine/core/Math.h"
#include "service/ads/EGravity.h"

namespace service {

// The full-width coloured strip the facade can put behind any banner.
class ILayoutBannerFon {
public:
    virtual ~ILayoutBannerFon() = default;
    virtual void SetHeight(float height) = 0;
    virtual void SetFon(bool isShow) = 0;
    virtual void SetColor(eng::Color color) = 0;
    virtual void SetGravity(EGravity gravity) = 0;
};

}  // namespace service

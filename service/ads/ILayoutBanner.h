#pragma once

#include "service/ads/EGravity.h"

#include <string>

namespace service {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

// The on-screen banner of the own networks. The banner loader shows and hides
// it; it reports showing, clicks and closing to `adUnit`.
class ILayoutBanner {
public:
    virtual ~ILayoutBanner() = default;
    virtual void SetGravity(EGravity gravity) = 0;
    virtual void Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit,
                      const std::string& urlClick) = 0;
    virtual void Hide() = 0;
    // Forgets the loader; the layout stays for the next ad.
    virtual void Destroy() = 0;
};

}  // namespace service

#pragma once

#include <string>

namespace service {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

// A full-screen ad of the own networks: the interstitial (close after
// `timeShow` 3 s) and the rewarded ad (5 s) are both driven through it.
class ILayoutInterstitial {
public:
    virtual ~ILayoutInterstitial() = default;
    virtual void Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit, const std::string& urlClick,
                      int timeShow) = 0;
    virtual void Hide() = 0;
    // Forgets the loader; the layout stays for the next ad.
    virtual void Destroy() = 0;
};

}  // namespace service

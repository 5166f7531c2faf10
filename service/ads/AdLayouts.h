#pragma once

#include "service/ads/ILayoutBanner.h"
#include "service/ads/ILayoutBannerFon.h"
#include "service/ads/ILayoutInterstitial.h"

#include <functional>

namespace service {

// Where the ads code finds the service UI's ad layouts without depending on
// the UI: the UI registers a factory per layout at its start; the first ask
// creates the layout (once), later asks answer the same one. Null when no
// factory is registered (no service UI, or a test without one): callers then
// show nothing and report the ad as not shown.
class AdLayouts {
public:
    using BannerFactory = std::function<ILayoutBanner*()>;
    using InterstitialFactory = std::function<ILayoutInterstitial*()>;
    using BannerFonFactory = std::function<ILayoutBannerFon*()>;

    static void SetBannerFactory(BannerFactory factory);
    static void SetInterstitialFactory(InterstitialFactory factory);
    static void SetRewardFactory(InterstitialFactory factory);
    static void SetBannerFonFactory(BannerFonFactory factory);

    static ILayoutBanner* Banner();
    static ILayoutInterstitial* Interstitial();
    static ILayoutInterstitial* Reward();
    static ILayoutBannerFon* BannerFon();

    // Forgets every factory and layout (end of the engine, tests).
    static void Reset();
};

}  // namespace service

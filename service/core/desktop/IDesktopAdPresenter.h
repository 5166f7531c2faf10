#pragma once

#include "engine/core/Math.h"
#include "service/ads/EAdNetworkType.h"

namespace service {

// One advertisement of the desktop plugin, as it is put on screen.
struct DesktopAdView {
    enum class Kind { Banner, Interstitial, Reward };
    Kind kind = Kind::Banner;
    EAdNetworkType::E network = EAdNetworkType::_ERROR;
    int price = 2;  // the price level it was loaded at (0 low .. 2 high)
    bool isTesting = false;
    eng::Rect rect;         // screen pixels, origin bottom-left
    eng::Rect closeButton;  // full-screen ads only
};

// How the desktop plugin's ads appear. The plugin decides what is on screen
// and when; a presenter only shows it. Main thread only.
class IDesktopAdPresenter {
public:
    virtual ~IDesktopAdPresenter() = default;
    // One banner at a time: showing another replaces it.
    virtual void ShowBanner(const DesktopAdView& view) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowPanel(const DesktopAdView& view) = 0;
    // Seconds still to watch for the reward (0 once earned); every frame
    // while a rewarded panel is up.
    virtual void UpdatePanel(float rewardSecondsLeft) = 0;
    virtual void HidePanel() = 0;
    // False when nobody can see or click the ads (full-screen ads then close
    // by themselves).
    virtual bool interactive() const = 0;
};

}  // namespace service

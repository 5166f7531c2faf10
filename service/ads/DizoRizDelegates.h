#pragma once

#include "service/ads/EAdUnitStatus.h"

#include <functional>

namespace service {

// True just before an interstitial takes the screen; false when it has gone
// or was refused.
using DL_OnInterstitialBeforeShow = std::function<void(bool _isBeforeShowing)>;
// Exactly once per request: at once when no advertisement is shown, else after it.
using DL_OnInterstitialClosed = std::function<void(EAdUnitStatus _status)>;

}  // namespace service

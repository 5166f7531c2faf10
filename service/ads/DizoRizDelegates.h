#pragma once

#include "service/ads/EAdUnitStatus.h"

#include <functional>
#include <string>

namespace service {

// True just before an interstitial takes the screen; false when it has gone
// or was refused.
using DL_OnInterstitialBeforeShow = std::function<void(bool _isBeforeShowing)>;
// Exactly once per request: at once when no advertisement is shown, else after it.
using DL_OnInterstitialClosed = std::function<void(EAdUnitStatus _status)>;
// Once per reward request: true when the reward was earned; key and value
// are the caller's, handed back unchanged.
using DL_OnRewardFinished =
    std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;

}  // namespace service

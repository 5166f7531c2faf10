#pragma once

#include "engine/core/Math.h"
#include "service/ads/DizoRizDelegates.h"
#include "service/ads/EGravity.h"

#include <string>

namespace service {

// The ads facade as the game sees it.
class IDizoRiz {
public:
    virtual ~IDizoRiz() = default;

    // Shows the banner; true when one is on screen now.
    virtual bool BannerShow() = 0;
    // Shows or hides the banner's background strip.
    virtual void BannerSetFon(bool _isShow) = 0;
    virtual void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                                  DL_OnInterstitialClosed _onInterstitialClosed) = 0;

    // The rest of the facade's operations answer as "not used" until the ad
    // scenarios implement them: no banner to hide or move, no reward.
    virtual void BannerHide() {}
    virtual void BannerFonColor(eng::Color /*_color*/) {}
    virtual void BannerSetGravity(EGravity /*_eGravity*/) {}
    virtual EAdUnitStatus RewardIsReady() { return EAdUnitStatus::_NOT_USED; }
    // Seconds until a reward may be shown; 99 when rewards are not used.
    virtual int RewardGetTimeToShowing() { return 99; }
    // The callback, if given, once: at once with (false, key, value) when no
    // reward is shown.
    virtual void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                            const std::string& _value) {
        if (_onRewardFinished) _onRewardFinished(false, _key, _value);
    }
    // The same, not held back by the daily reward limit.
    virtual void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                                  const std::string& _value) {
        if (_onRewardFinished) _onRewardFinished(false, _key, _value);
    }

    static IDizoRiz* _this() { return mi_this; }
    // Called by the live facade when it starts and (with null) when it goes.
    static void SetThis(IDizoRiz* dizoRiz) { mi_this = dizoRiz; }

private:
    inline static IDizoRiz* mi_this = nullptr;
};

}  // namespace service

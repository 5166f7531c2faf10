#pragma once

#include "engine/core/Math.h"
#include "service/ads/DizoRizDelegates.h"
#include "service/ads/EAdUnitStatus.h"
#include "service/ads/EContentRating.h"
#include "service/ads/EGravity.h"
#include "service/core/EStoreType.h"

#include <string>

namespace service {

// The ads facade: the one way for the game and the service screens to show
// banners, interstitials and rewarded ads. It checks the app's switches and
// hands the rest to the ad scenarios.
class IDizoRiz {
public:
    virtual ~IDizoRiz() = default;

    virtual std::string _dizoRizAccountId() const = 0;
    virtual std::string _dizoRizToken() const = 0;
    virtual EStoreType _eStoreType() const = 0;
    virtual EContentRating _eContentRating() const = 0;
    // The package or app id for the configured store.
    virtual std::string GetPackageName() const = 0;

    // Shows or hides the banner's background strip.
    virtual void BannerSetFon(bool _isShow) = 0;
    virtual void BannerFonColor(eng::Color _color) = 0;
    // Shows the banner; true when one is on screen now.
    virtual bool BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(EGravity _eGravity) = 0;
    // The banner's height as a fraction of the screen's; 0 without banners.
    virtual float BannerGetHeight() = 0;

    // Periods of 0 or less are ignored.
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    virtual EAdUnitStatus IsInterstitialReady() = 0;
    // The closed callback is answered exactly once per request.
    virtual void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                                  DL_OnInterstitialClosed _onInterstitialClosed) = 0;

    // Seconds until the next rewarded ad may be shown; 99 without rewards.
    virtual int RewardGetTimeToShowing() = 0;
    virtual EAdUnitStatus RewardIsReady() = 0;
    // The callback is answered exactly once, with the caller's key and value.
    virtual void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                            const std::string& _value) = 0;
    // The same, without the daily limit.
    virtual void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                                  const std::string& _value) = 0;

    static IDizoRiz* _this() { return mi_this; }
    // Called by the live facade when it starts and (with null) when it goes.
    static void SetThis(IDizoRiz* dizoRiz) { mi_this = dizoRiz; }

private:
    inline static IDizoRiz* mi_this = nullptr;
};

}  // namespace service

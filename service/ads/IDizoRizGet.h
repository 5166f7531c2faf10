#pragma once

#include "engine/core/Math.h"
#include "service/ads/EGravity.h"

namespace service {

// The ads settings as the rest of the service layer reads them: the test
// mode, which ad networks the scenario rules may use and which ad types the
// app uses. Editor-set values of the center's object; fixed for the run
// except the interstitial period.
class IDizoRizGet {
public:
    virtual ~IDizoRizGet() = default;
    virtual bool _isTesting() const = 0;
    virtual bool _isCrossPromotion() const = 0;
    virtual bool _isExchange() const = 0;
    virtual bool _isZeloAdvertising() const = 0;
    virtual bool _isAdmob() const = 0;
    virtual bool _isFacebook() const = 0;
    virtual bool _isPallasAds() const = 0;
    virtual bool _isHuAds() const = 0;
    virtual bool _isAppLovin() const = 0;
    virtual bool _isIronSource() const = 0;
    virtual bool _bannerIsUse() const = 0;
    virtual eng::Color _backgroungColor() const = 0;
    virtual EGravity _eBannerGravity() const = 0;
    virtual bool _interstitialIsUse() const = 0;
    virtual int _interstitialPeriodShow() const = 0;
    virtual bool _rewardIsUse() const = 0;
};

}  // namespace service

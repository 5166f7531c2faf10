#pragma once

#include "service/ads/DizoRizDelegates.h"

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

    static IDizoRiz* _this() { return mi_this; }
    // Called by the live facade when it starts and (with null) when it goes.
    static void SetThis(IDizoRiz* dizoRiz) { mi_this = dizoRiz; }

private:
    inline static IDizoRiz* mi_this = nullptr;
};

}  // namespace service

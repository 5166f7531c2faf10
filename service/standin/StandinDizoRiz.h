#pragma once

#include "engine/core/Component.h"
#include "service/ads/IDizoRiz.h"

namespace service::standin {

// Stands in for the ads facade's ad operations until the ad scenarios exist:
// no banner, and every interstitial request ends at once, as "not used" when
// the ads settings say so and as "no ad yet" (_NULL) otherwise.
class StandinDizoRiz : public eng::Component, public IDizoRiz {
public:
    bool BannerShow() override { return false; }
    void BannerSetFon(bool _isShow) override { m_isBackground = _isShow; }
    void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                          DL_OnInterstitialClosed _onInterstitialClosed) override;

    bool m_isBackground = false;

protected:
    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace service::standin

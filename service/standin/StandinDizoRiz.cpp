/*
 * Takes the IDizoRiz slot if it is free and gives it back only while still holding it.
 * InterstitialShow answers inside the call, so the caller must be ready for its closed callback
 * before the call returns.
 */
#include "service/standin/StandinDizoRiz.h"

#include "service/ads/DizoRiz.h"

namespace service::standin {

void StandinDizoRiz::OnCreate() {
    if (!IDizoRiz::_this()) IDizoRiz::SetThis(this);
}

void StandinDizoRiz::OnRemove() {
    if (IDizoRiz::_this() == this) IDizoRiz::SetThis(nullptr);
}

void StandinDizoRiz::InterstitialShow(DL_OnInterstitialBeforeShow /*_onInterstitialBeforeShow*/,
                                      DL_OnInterstitialClosed _onInterstitialClosed) {
    if (!_onInterstitialClosed) return;
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    _onInterstitialClosed(ads && ads->_interstitialIsUse() ? EAdUnitStatus::_NULL
                                                           : EAdUnitStatus::_NOT_USED);
}

}  // namespace service::standin

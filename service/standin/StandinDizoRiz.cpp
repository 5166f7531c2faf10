#include "service/standin/StandinDizoRiz.h"

namespace service::standin {

void StandinDizoRiz::OnCreate() {
    if (!IDizoRiz::_this()) IDizoRiz::SetThis(this);
}

void StandinDizoRiz::OnRemove() {
    if (IDizoRiz::_this() == this) IDizoRiz::SetThis(nullptr);
}

void StandinDizoRiz::InterstitialShow(DL_OnInterstitialBeforeShow /*_onInterstitialBeforeShow*/,
                                      DL_OnInterstitialClosed _onInterstitialClosed) {
    if (_onInterstitialClosed) _onInterstitialClosed(EAdUnitStatus::_NOT_USED);
}

}  // namespace service::standin

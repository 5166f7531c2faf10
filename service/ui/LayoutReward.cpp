/*
 * Keeps the single rewarded ad layout and, when its countdown ends, tells the ad unit, if there is
 * one, OnRewarded.
 */
#include "service/ui/LayoutReward.h"

#include "service/ads/IOnClientAdUnit.h"

namespace service {

LayoutReward* LayoutReward::Create() {
    return CreateOnce(mi_thisReward, "LayoutReward", kPositionZ);
}

void LayoutReward::OnRemove() {
    if (mi_thisReward == this) mi_thisReward = nullptr;
}

void LayoutReward::OnCountdownEnd() {
    if (IOnClientAdUnit* adUnit = _adUnit()) adUnit->OnRewarded();
}

}  // namespace service

/*
 * Picks an ad type's three unit ids in low, medium, high order, so price level 0 to 2 indexes the
 * result; other types give three empty strings.
 */
#include "service/ads/AdUnitsDataFull.h"

namespace service {

std::array<std::string, 3> AdUnitsDataShort::GetUnitType(EAdUnitType::E type) const {
    switch (type) {
        case EAdUnitType::_BANNER:
            return {m_bannerLow, m_bannerMedium, m_bannerHigh};
        case EAdUnitType::_INTERSTITIAL:
            return {m_interstitialLow, m_interstitialMedium, m_interstitialHigh};
        case EAdUnitType::_REWARD:
            return {m_rewardLow, m_rewardMedium, m_rewardHigh};
        default:
            return {};
    }
}

}  // namespace service

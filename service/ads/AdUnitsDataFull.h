#pragma once

#include "engine/scene/FieldLoad.h"
#include "service/ads/IAdUnitsData.h"

namespace service {

// A network's ad unit ids per ad type and price level, without an
// application id (the network needs none).
struct AdUnitsDataShort : IAdUnitsData {
    std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
    std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
    std::string m_rewardLow, m_rewardMedium, m_rewardHigh;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_bannerLow", &T::m_bannerLow)
            .Add("m_bannerMedium", &T::m_bannerMedium)
            .Add("m_bannerHigh", &T::m_bannerHigh)
            .Add("m_interstitialLow", &T::m_interstitialLow)
            .Add("m_interstitialMedium", &T::m_interstitialMedium)
            .Add("m_interstitialHigh", &T::m_interstitialHigh)
            .Add("m_rewardLow", &T::m_rewardLow)
            .Add("m_rewardMedium", &T::m_rewardMedium)
            .Add("m_rewardHigh", &T::m_rewardHigh);
    }

    std::string GetAppId() const override { return {}; }
    std::array<std::string, 3> GetUnitType(EAdUnitType::E type) const override;
};

// The same with the network's application id.
struct AdUnitsDataFull : AdUnitsDataShort {
    std::string m_AppId;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        AdUnitsDataShort::Fields(f);
        f.Add("m_AppId", &T::m_AppId);
    }

    std::string GetAppId() const override { return m_AppId; }
};

}  // namespace service

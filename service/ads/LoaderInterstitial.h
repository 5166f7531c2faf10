#pragma once

#include "service/ads/LoaderAdUnit.h"

namespace service {

// The own networks' interstitial: icon and screen picture, closable after 3 s.
class LoaderInterstitial final : public LoaderAdUnit {
public:
    static constexpr int kTimeShow = 3;
    using LoaderAdUnit::Load;
    using LoaderAdUnit::LoaderAdUnit;

    void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData,
              int _ruleId) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
};

}  // namespace service

#pragma once

#include "service/ads/ExampleAdUnit.h"

namespace service {

// The rewarded ad's unit. Closing reports whether the reward was earned;
// a show the network cannot perform answers the scenario
// OnRewardFinished(false) and loads the next rule. Own networks also report
// their loads.
class ExampleReward final : public ExampleAdUnit {
public:
    ExampleReward(EAdNetworkType::E network, AdUnitIds ids, IOnAdUnitLoader* loader);
    void OnLoaded() override;
    void OnShowing() override;
    void OnClicked() override;
    void OnClosed() override;
    void OnDestroy() override;
    void OnRewarded() override;
    bool _isRewardFinished() const { return m_isRewardFinished; }

protected:
    void OnShowFailed(int _errorCode, const std::string& _errorMessage) override;

private:
    bool m_isRewardFinished = false;
};

}  // namespace service

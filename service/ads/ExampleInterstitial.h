#pragma once

#include "service/ads/ExampleAdUnit.h"

namespace service {

// The interstitial's ad unit. Its end (OnDestroy) is the interstitial
// scenario's Destroy; a show the network cannot perform ends the same way
// through the scenario's OnShowFailed, with the unit _FAILED (it reloads
// at once, lock or not).
class ExampleInterstitial final : public ExampleAdUnit {
public:
    ExampleInterstitial(EAdNetworkType::E network, AdUnitIds ids, IOnAdUnitLoader* loader);
    void OnLoaded() override;
    void OnShowing() override;
    void OnClicked() override;
    void OnClosed() override;
    void OnDestroy() override;
    void OnRewarded() override;

protected:
    void OnShowFailed(int _errorCode, const std::string& _errorMessage) override;
};

}  // namespace service

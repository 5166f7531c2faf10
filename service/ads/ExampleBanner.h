#pragma once

#include "service/ads/ExampleAdUnit.h"

namespace service {

// The banner's ad unit. Loaded, it tells the banner scenario (which shows
// it when banners are wanted); a click rotates it within a second (the
// session timer's show time ends); a show the network cannot perform rotates
// it too (the scenario's OnTimerFinish: destroyed, next rule).
class ExampleBanner final : public ExampleAdUnit {
public:
    ExampleBanner(EAdNetworkType::E network, AdUnitIds ids, IOnAdUnitLoader* loader);

    void SetGravity(EGravity gravity) override;
    void Hide() override;
    void Destroy() override;
    void OnLoaded() override;
    void OnShowing() override;
    void OnClicked() override;
    void OnClosed() override;
    void OnDestroy() override;
    void OnRewarded() override;

protected:
    // A banner refuses only while the price is locked.
    bool IsRefused() const override { return IsLock(); }
    void OnShowFailed(int _errorCode, const std::string& _errorMessage) override;
};

}  // namespace service

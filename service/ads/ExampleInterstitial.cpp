/*
 * Turns an interstitial network's events into a unit status and calls on the scenario. A load is
 * reported to the loader alone, so the ad waits as _READY until a show is asked for. Closing
 * resets the status, but the scenario learns of the end from OnDestroy.
 */
#include "service/ads/ExampleInterstitial.h"

#include "service/ads/IOnAdUnitLoader.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/LoaderInterstitial.h"
#include "service/core/ClientAdUnitType.h"

namespace service {

ExampleInterstitial::ExampleInterstitial(EAdNetworkType::E network, AdUnitIds ids,
                                         IOnAdUnitLoader* loader)
    : ExampleAdUnit(EAdUnitType::_INTERSTITIAL, network, std::move(ids), loader) {
    MakeClient(std::make_unique<LoaderInterstitial>(this),
               [&](ClientAdUnitType& client) { return client.CreateInterstitial(network); });
}

void ExampleInterstitial::OnLoaded() {
    me_adUnitStatus = EAdUnitStatus::_READY;
    if (mi_onAdUnitLoader) mi_onAdUnitLoader->SetLoadReady();
}

void ExampleInterstitial::OnShowing() {
    ClearShowPending();
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnShowing(kShowingPrice);
    SendEventShowing();
}

void ExampleInterstitial::OnClicked() {
    SendEventClick();
}

void ExampleInterstitial::OnClosed() {
    ClearShowPending();
    me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleInterstitial::OnDestroy() {
    ClearShowPending();
    // No next rule is requested here; what follows the ad is left to the scenario's Destroy.
    if (IScenarioAdUnit* scenario = Scenario()) scenario->Destroy();
}

void ExampleInterstitial::OnRewarded() {}

void ExampleInterstitial::OnShowFailed(int, const std::string&) {
    // Set first, so the scenario already finds _FAILED when it handles the failure.
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnShowFailed();
}

}  // namespace service

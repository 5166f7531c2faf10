/*
 * Turns a banner network's events into a unit status and calls on the scenario. A load marks the
 * unit _READY before the scenario is told, a click ends the show time through the session timer,
 * and a failed show goes to the scenario's OnTimerFinish. OnDestroy first clears the unit, then
 * asks for the next rule.
 */
#include "service/ads/ExampleBanner.h"

#include "service/ads/DizoRiz.h"
#include "service/ads/IOnAdUnitLoader.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/LoaderBanner.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/ClientAdUnitType.h"

namespace service {

ExampleBanner::ExampleBanner(EAdNetworkType::E network, AdUnitIds ids, IOnAdUnitLoader* loader)
    : ExampleAdUnit(EAdUnitType::_BANNER, network, std::move(ids), loader) {
    const IDizoRizGet* settings = DizoRiz::_thisGet();
    const EGravity gravity = settings ? settings->_eBannerGravity() : EGravity::BOTTOM;
    // The lambda captures locals by reference, so it has to run before this constructor returns.
    MakeClient(std::make_unique<LoaderBanner>(this),
               [&](ClientAdUnitType& client) { return client.CreateBanner(network, gravity); });
}

void ExampleBanner::SetGravity(EGravity gravity) {
    if (mi_clientAdUnit) mi_clientAdUnit->SetGravity(gravity);
}

void ExampleBanner::Hide() {
    if (mi_clientAdUnit) mi_clientAdUnit->Hide();
}

void ExampleBanner::Destroy() {
    ClearShowPending();
    if (mi_clientAdUnit) {
        mi_clientAdUnit->Hide();
        mi_clientAdUnit->Destroy();
    }
    me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleBanner::OnLoaded() {
    // Must precede the scenario's OnLoaded, which may want to show the banner at once, and Show
    // needs a ready unit.
    me_adUnitStatus = EAdUnitStatus::_READY;
    if (mi_onAdUnitLoader) mi_onAdUnitLoader->SetLoadReady();
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnLoaded();
}

void ExampleBanner::OnShowing() {
    ClearShowPending();
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnShowing(kShowingPrice);
    SendEventShowing();
}

void ExampleBanner::OnClicked() {
    SendEventClick();
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->BannerFinishTimer();
}

void ExampleBanner::OnClosed() {}

void ExampleBanner::OnDestroy() {
    // Leaves the status at _NULL, so the next rule does not start from a stale _READY.
    Destroy();
    RunLoadNextAdUnit();
}

void ExampleBanner::OnRewarded() {}

void ExampleBanner::OnShowFailed(int, const std::string&) {
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnTimerFinish();
}

}  // namespace service

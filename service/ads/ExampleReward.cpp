/*
 * Tracks a rewarded ad from load to close and tells the scenario whether the reward was earned.
 * One flag carries that answer: a load clears it, OnRewarded sets it, and OnClosed passes it on.
 * OnRewarded therefore has to arrive before OnClosed, or the scenario is told false.
 */
#include "service/ads/ExampleReward.h"

#include "service/ads/IOnAdUnitLoader.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/LoaderReward.h"
#include "service/ads/Orvant.h"
#include "service/core/ClientAdUnitType.h"
#include "service/net/NetRequest.h"

namespace service {

ExampleReward::ExampleReward(EAdNetworkType::E network, AdUnitIds ids, IOnAdUnitLoader* loader)
    : ExampleAdUnit(EAdUnitType::_REWARD, network, std::move(ids), loader) {
    MakeClient(std::make_unique<LoaderReward>(this),
               [&](ClientAdUnitType& client) { return client.CreateReward(network); });
}

void ExampleReward::OnLoaded() {
    m_isRewardFinished = false;
    me_adUnitStatus = EAdUnitStatus::_READY;
    if (mi_onAdUnitLoader) mi_onAdUnitLoader->SetLoadReady();
    if (IsOwnNetwork()) {
        if (INetRequest* net = NetRequest::_this())
            net->SendEventLoaded(me_adNetworkType, EAdUnitType::_REWARD, m_adUnitPrice, m_zeloAdId);
    }
}

void ExampleReward::OnShowing() {
    ClearShowPending();
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnShowing(kShowingPrice);
    SendEventShowing();
}

void ExampleReward::OnClicked() {
    SendEventClick();
}

void ExampleReward::OnRewarded() {
    // Set before the pipeline check, so the player's reward counts even when no event can be sent.
    m_isRewardFinished = true;
    INetRequest* net = NetRequest::_this();
    if (!net) return;
    const IScenarioAdUnit* scenario = Scenario();
    // Read now and sent as a plain value; without a scenario it is false.
    const bool ignore = scenario && scenario->_isShowIgnore();
    net->SendEventRewarded(
        [](const std::string& json, const std::any& object) {
            // Captures nothing and looks Orvant up when the reply comes, so the reply does not
            // depend on this unit still existing.
            if (Orvant* orvant = Orvant::_this()) orvant->OnRewardData(json, object);
        },
        me_adNetworkType, m_adUnitPrice, m_ruleId, m_zeloAdId, ignore);
}

void ExampleReward::OnClosed() {
    ClearShowPending();
    me_adUnitStatus = EAdUnitStatus::_NULL;
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnRewardFinished(m_isRewardFinished);
}

void ExampleReward::OnDestroy() {
    ClearShowPending();
    m_isRewardFinished = false;
    RunLoadNextAdUnit();
}

void ExampleReward::OnShowFailed(int, const std::string&) {
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    m_isRewardFinished = false;
    // The scenario gets its answer for this show before the next rule is started.
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnRewardFinished(false);
    RunLoadNextAdUnit();
}

}  // namespace service

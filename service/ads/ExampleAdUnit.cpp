/*
 * Loads and shows one network's ad at a price level and turns failures into locks, server events
 * and scenario steps. Load chooses the client call by network; failures come back through
 * OnFailedToLoad, which asks the loader first and otherwise informs the scenario and queues its
 * next-rule step. The price level stored by Load is shared by the lock, the events and the
 * scenario report, so it is set before the refusal test.
 */
#include "service/ads/ExampleAdUnit.h"

#include "engine/core/Log.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/ads/IOnAdUnitLoader.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/RuleCrossData.h"
#include "service/core/ClientAdUnitType.h"
#include "service/core/MonotonicClock.h"
#include "service/net/NetRequest.h"

#include <deque>
#include <utility>

namespace service {
namespace {

bool IsPriceLevel(int price) {
    return price >= 0 && price <= 2;
}

// The next-rule steps waiting for the one under way to return.
struct NextRuleTrampoline {
    // Raw pointers: a queued scenario must stay alive until its step has run.
    std::deque<IScenarioAdUnit*> pending;
    bool running = false;
};
NextRuleTrampoline g_nextRule;

}  // namespace

ExampleAdUnit::ExampleAdUnit(EAdUnitType::E type, EAdNetworkType::E network, AdUnitIds ids,
                             IOnAdUnitLoader* loader)
    : mi_onAdUnitLoader(loader),
      mm_adUnitsId(std::move(ids)),
      me_adNetworkType(network),
      me_adUnitType(type) {}

ExampleAdUnit::~ExampleAdUnit() = default;

// Only own networks keep `own`; otherwise it is destroyed on return. A network of neither kind
// leaves the client null, which Load reports as not initialized.
void ExampleAdUnit::MakeClient(std::unique_ptr<IClientAdUnit> own,
                               const std::function<bool(ClientAdUnitType&)>& create) {
    if (IsOwnNetwork()) {
        mi_clientAdUnit = std::move(own);
    } else if (EAdNetworkType::IsPluginNetwork(me_adNetworkType)) {
        // A network the plugin lacks still gets its client: every load then
        // fails (later), so the descent goes on.
        auto client = std::make_unique<ClientAdUnitType>(this);
        create(*client);
        mi_clientAdUnit = std::move(client);
    }
}

bool ExampleAdUnit::IsOwnNetwork() const {
    const int index = EAdNetworkType::GetIndex(me_adNetworkType);
    return index >= EAdNetworkType::_CROSS_PROMOTION && index <= EAdNetworkType::_ZELO_ADVERTISING;
}

IScenarioAdUnit* ExampleAdUnit::Scenario() const {
    return mi_onAdUnitLoader ? mi_onAdUnitLoader->_scenario() : nullptr;
}

// A price locked at 10000 ms is still locked at 47000 and free at 47001. The kNeverLocked test
// comes first because subtracting that minimum value would overflow.
bool ExampleAdUnit::IsLock() const {
    if (!IsPriceLevel(m_adUnitPrice)) return false;
    const std::int64_t since = mm_timeLock[static_cast<std::size_t>(m_adUnitPrice)];
    return since != kNeverLocked && MonotonicMilliseconds() - since <= kLockMilliseconds;
}

// A lock in force is not renewed, so repeated failures within the 37 s do not push its end back.
void ExampleAdUnit::SetLock() {
    if (!IsPriceLevel(m_adUnitPrice) || IsLock()) return;
    mm_timeLock[static_cast<std::size_t>(m_adUnitPrice)] = MonotonicMilliseconds();
}

bool ExampleAdUnit::IsRefused() const {
    // Interstitial and reward: a loading, ready or showing unit refuses; a
    // failed one always loads again, even while locked.
    if (me_adUnitStatus == EAdUnitStatus::_FAILED) return false;
    return me_adUnitStatus != EAdUnitStatus::_NULL || IsLock();
}

void ExampleAdUnit::Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) {
    if (!IsPriceLevel(_adUnitPrice)) {
        eng::Log::Error("ExampleAdUnit: Load: ERROR : price level " + std::to_string(_adUnitPrice) +
                        " is not 0..2; refused");
        return OnFailedToLoad(kRefused, "no such price level");
    }
    m_adUnitPrice = _adUnitPrice;
    if (IsRefused()) return OnFailedToLoad(kRefused, "is lock");
    // Set before the client is called, so an answer arriving inside that call is not overwritten
    // afterwards.
    me_adUnitStatus = EAdUnitStatus::_LOADING;
    m_isShowPending = false;
    if (!mi_clientAdUnit) {
        return OnFailedToLoad(EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED,
                              "no ad unit for this network");
    }
    if (EAdNetworkType::IsPluginNetwork(me_adNetworkType)) {
        // Plugin loads carry no rule or ad id; clearing both keeps an earlier load's values out of
        // the events.
        m_ruleId = 0;
        m_zeloAdId.clear();
        mi_clientAdUnit->Load(mm_adUnitsId[static_cast<std::size_t>(_adUnitPrice)], _adUnitPrice);
    } else {
        m_ruleId = _ruleId;
        m_zeloAdId = _ruleCrossData ? _ruleCrossData->_zeloAdId() : std::string();
        mi_clientAdUnit->Load(me_adNetworkType, _ruleCrossData, _ruleId);
    }
}

EAdUnitStatus ExampleAdUnit::Show() {
    if (me_adUnitStatus == EAdUnitStatus::_READY && mi_clientAdUnit) {
        // Set before the call, so a failure reported from inside Show is already taken as the
        // show's.
        m_isShowPending = true;
        mi_clientAdUnit->Show();
    }
    // Read after the client call, so it includes a status change made during it.
    return me_adUnitStatus;
}

void ExampleAdUnit::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
    // A refusal never ends a pending show, and a failure while loading belongs to the load.
    if (_errorCode != kRefused && m_isShowPending && me_adUnitStatus != EAdUnitStatus::_LOADING) {
        m_isShowPending = false;
        eng::Log::Error("ExampleAdUnit: OnFailedToLoad: the show failed: " +
                        std::to_string(_errorCode) + " " + _errorMessage);
        return OnShowFailed(_errorCode, _errorMessage);
    }
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    // A refused load never reached a network, so it neither locks the price nor sends an event.
    // Otherwise a plugin network's failure locks the price, while an own network's is sent to the
    // server unless it was a network error.
    if (_errorCode != kRefused) {
        if (EAdNetworkType::IsPluginNetwork(me_adNetworkType)) {
            SetLock();
        } else if (_errorCode != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR) {
            if (INetRequest* net = NetRequest::_this())
                net->SendEventLoadFailed(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_zeloAdId,
                                         _errorCode);
        }
    }
    // True from the loader ends the handling here: the scenario is not told and no next rule
    // starts.
    if (mi_onAdUnitLoader && mi_onAdUnitLoader->SetLoadFailed()) return;
    if (IScenarioAdUnit* scenario = Scenario()) scenario->OnShowing(m_adUnitPrice);
    RunLoadNextAdUnit();
}

void ExampleAdUnit::SendEventShowing() const {
    if (INetRequest* net = NetRequest::_this())
        net->SendEventShowing(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_ruleId, m_zeloAdId);
}

void ExampleAdUnit::SendEventClick() const {
    if (INetRequest* net = NetRequest::_this())
        net->SendEventClick(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_ruleId, m_zeloAdId);
}

// If rule A's step fails at once and asks for the next one, the inner call only queues it and
// returns; the outer loop runs it after A's step has ended. The queue has no mutex, so calls must
// stay on one thread.
void ExampleAdUnit::RunLoadNextAdUnit(IScenarioAdUnit* scenario) {
    if (!scenario) return;
    g_nextRule.pending.push_back(scenario);
    if (g_nextRule.running) return;
    g_nextRule.running = true;
    // A destructor does the reset so that it also happens when a step throws; a flag left true
    // would block all later steps.
    struct Reset {
        ~Reset() {
            g_nextRule.running = false;
            g_nextRule.pending.clear();
        }
    } reset;
    while (!g_nextRule.pending.empty()) {
        IScenarioAdUnit* next = g_nextRule.pending.front();
        // Removed before the step runs, because the step may append to this same queue.
        g_nextRule.pending.pop_front();
        next->RunLoadNextAdUnit();
    }
}

}  // namespace service

#pragma once

#include "service/ads/ARule.h"
#include "service/ads/EAdUnitType.h"
#include "service/ads/IScenarioRules.h"
#include "service/core/ZeloDelegates.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace service {

class IDizoRizGet;
struct TQueue;

// The scenario manager: turns the init and scenario replies into rules per ad
// type, has every ad network that the rules use initialised (once per run),
// signals the end of the start-up once and hands each ad type's rules to its
// scenario. Main thread only; its single instance ends with the engine.
class Orvant {
public:
    using NetworkInit = std::function<void(EAdNetworkType::E)>;

    // Makes the single instance once and keeps `_onZeloDone` for the end of
    // the first update. Later calls change nothing.
    static void Create(DL_OnZeloDone _onZeloDone);
    static Orvant* _this() { return mi_this; }

    // An init reply, the reserve file, or "" when both failed.
    void OnInit(EAdUnitType::E _eAdUnitType, std::string_view _json);
    // A scenario reply, or a local fallback (`_isDefault`).
    void OnScenarioGet(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault);
    // The reward event's reply (a request callback).
    void OnRewardData(const std::string& _json, const std::any& _object);

    void ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault);
    void ScenarioUpdate(EAdUnitType::E _eAdUnitType);

    bool _isInitDone() const { return m_isInitDone; }

    // The scenario that takes one ad type's rules (banner, interstitial,
    // reward); null to let go. Until one is set the type's rules wait here.
    void SetScenario(EAdUnitType::E type, IScenarioRules* scenario);
    // Who initialises a network; empty: the platform center.
    void SetNetworkInit(NetworkInit networkInit) { m_networkInit = std::move(networkInit); }

    // Pure: the rules of one queue under the ads settings' switches. Items
    // naming no known network, with limit 0, for a switched-off network or
    // for game offers give no rule; neither does an item with a price level
    // outside 0..2 (logged). A game-top queue gives none.
    static RuleList CreateRulesInScenario(const TQueue& queue, const IDizoRizGet& settings);
    // Whether the settings let rules use a network.
    static bool IsNetworkOn(EAdNetworkType::E network, const IDizoRizGet& settings);

    // State, for the scenarios and tests.
    const std::map<EAdUnitType::E, RuleList>& md_scenarioRulesAdType() const {
        return m_scenarioRulesAdType;
    }
    const std::vector<AdNetworkInitStatus>& ml_adNetworkInitStatus() const {
        return m_adNetworkInitStatus;
    }

private:
    explicit Orvant(DL_OnZeloDone onZeloDone) : mDL_onZeloDone(std::move(onZeloDone)) {}

    void AddRules(EAdUnitType::E type, RuleList rules);
    void InitNetwork(EAdNetworkType::E network);

    static Orvant* mi_this;

    DL_OnZeloDone mDL_onZeloDone;
    bool m_isInitDone = false;
    std::map<EAdUnitType::E, RuleList> m_scenarioRulesAdType;
    std::vector<AdNetworkInitStatus> m_adNetworkInitStatus;
    std::map<EAdUnitType::E, IScenarioRules*> m_scenarios;
    NetworkInit m_networkInit;
};

}  // namespace service

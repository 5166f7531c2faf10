/*
 * Turns init and scenario replies into rule lists per ad type and hands them to the scenarios.
 * OnInit and OnScenarioGet both end in ParseScenarioNew, which builds rules from the parsed
 * queues, files them by ad type and finishes with ScenarioUpdate. There the networks named by the
 * rules are initialised, then the start-up callback fires, then the lists move out to the
 * registered scenarios. Initialisers and scenario starts may call back into this object, so the
 * shared state is changed before such a call is made.
 */
#include "service/ads/Orvant.h"

#include "engine/core/Log.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/Center.h"
#include "service/core/CrashReports.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/dbLocal.h"
#include "service/net/TOrvant_Init.h"
#include "service/net/TOrvant_Reward.h"
#include "service/net/TOrvant_Scenario.h"

#include <algorithm>
#include <exception>

namespace service {

Orvant* Orvant::mi_this = nullptr;

namespace {

// Copies the three ad type switches into the plain struct that ParseScenario takes; without
// settings the struct keeps its own defaults.
AdTypesInUse UsedTypes(const IDizoRizGet* settings) {
    AdTypesInUse used;
    if (!settings) return used;
    used._bannerIsUse = settings->_bannerIsUse();
    used._interstitialIsUse = settings->_interstitialIsUse();
    used._rewardIsUse = settings->_rewardIsUse();
    return used;
}

constexpr EAdUnitType::E kScenarioTypes[] = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL,
                                             EAdUnitType::_REWARD};

}  // namespace

void Orvant::Create(DL_OnZeloDone _onZeloDone) {
    if (mi_this) return;
    auto* orvant = new Orvant(std::move(_onZeloDone));
    mi_this = orvant;
    ServiceLifetime::AtShutdown([orvant] {
        // Cleared before the delete, so late callbacks that look the manager up through _this()
        // find null and do nothing.
        if (mi_this == orvant) mi_this = nullptr;
        delete orvant;
    });
}

// Setting a scenario hands over nothing by itself: rules already waiting go out in a later
// ScenarioUpdate, if they are still there.
void Orvant::SetScenario(EAdUnitType::E type, IScenarioRules* scenario) {
    if (scenario) {
        m_scenarios[type] = scenario;
    } else {
        m_scenarios.erase(type);
    }
}

bool Orvant::IsNetworkOn(EAdNetworkType::E network, const IDizoRizGet& s) {
    switch (network) {
        case EAdNetworkType::_CROSS_PROMOTION:
            return s._isCrossPromotion();
        case EAdNetworkType::_EXCHANGE:
            return s._isExchange();
        case EAdNetworkType::_ZELO_ADVERTISING:
            return s._isZeloAdvertising();
        case EAdNetworkType::_ADMOB:
            return s._isAdmob();
        case EAdNetworkType::_FACEBOOK:
            return s._isFacebook();
        case EAdNetworkType::_PALLAS_ADS:
            return s._isPallasAds();
        case EAdNetworkType::_HUADS:
            return s._isHuAds();
        case EAdNetworkType::_APPLOVIN:
            return s._isAppLovin();
        case EAdNetworkType::_IRON_SOURCE:
            return s._isIronSource();
        case EAdNetworkType::_GAME_OFFERS:
        case EAdNetworkType::_ERROR:
            return false;
    }
    return false;
}

// Rules come out in the order of the queue's items, and that order matters: the scenario works
// from the head of the list.
RuleList Orvant::CreateRulesInScenario(const TQueue& queue, const IDizoRizGet& settings) {
    RuleList rules;
    if (queue.A == EAdUnitType::_GAME_TOP) return rules;
    for (const TRules& item : queue.R) {
        const EAdNetworkType::E network = EAdNetworkType::GetName(item.A);
        // Only a limit of exactly 0 is dropped here; a negative one passes.
        if (network == EAdNetworkType::_ERROR || item.L == 0) continue;
        if (!IsNetworkOn(network, settings)) continue;
        if (network == EAdNetworkType::_CROSS_PROMOTION) {
            // Each creative is a rule of its own, shown once at the high price.
            for (const TBlock& block : item.B) {
                auto rule = std::make_shared<RuleCross>();
                rule->Set(network, item.U, item.S, block);
                rules.push_back(std::move(rule));
            }
            continue;
        }
        // A price level outside the three would index past the ad unit ids.
        if (EAdUnitPriceGetName(item.P) == EAdUnitPrice::_ERROR) {
            eng::Log::Error("Orvant: CreateRulesInScenario: ERROR : rule " +
                            std::to_string(item.U) + " of ad type " + std::to_string(queue.A) +
                            " has price level P = " + std::to_string(item.P) +
                            " (not 0..2); skipped");
            continue;
        }
        auto rule = std::make_shared<RuleOther>();
        rule->Set(network, item);
        rules.push_back(std::move(rule));
    }
    return rules;
}

void Orvant::OnInit(EAdUnitType::E _eAdUnitType, std::string_view _json) {
    try {
        // Parse stands first so that it runs for each non-empty reply, while the old value keeps
        // the flag set: once an init has succeeded, a later bad reply does not undo it.
        if (!_json.empty()) m_isInitDone = TOrvant_Init::Parse(_json) || m_isInitDone;
        // The ad loaders and layouts read the stored base URLs when they load.
        if (ThreadTimer* timer = ThreadTimer::_this()) {
            if (IdbLocal* store = dbLocal::_this())
                timer->SetSessionPeriod(store->_sessionPeriod());
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Orvant: OnInit: ") + e.what());
    }
    // Outside the try block: an exception while handling the init part still lets the scenario
    // part of the same reply be parsed.
    ParseScenarioNew(_eAdUnitType, _json, false);
}

void Orvant::OnScenarioGet(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault) {
    ParseScenarioNew(_eAdUnitType, _json, _isDefault);
}

void Orvant::OnRewardData(const std::string& _json, const std::any& /*_object*/) {
    if (_json.empty()) {
        CrashReports::CrashError("Orvant", "OnRewardData", "403", "_json.Length = 0");
        return;
    }
    TOrvant_Reward::Parse(_json);
}

void Orvant::ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json,
                              bool _isDefault) {
    // Drops rules from an earlier reply that still wait for a scenario, whatever this reply holds.
    // Rules already handed over live in their scenarios and are not touched.
    m_scenarioRulesAdType.clear();
    const IDizoRizGet* settings = DizoRiz::_thisGet();
    if (!settings) {
        eng::Log::Error("Orvant: ParseScenarioNew: no ads settings; no rules");
    } else {
        // An exception ends the parsing but not the update: queues filed before it stay filed, and
        // ScenarioUpdate below runs in any case, so the start-up callback does not depend on a
        // good reply.
        try {
            std::vector<TQueue> queues = TOrvant_Scenario::ParseScenario(
                _eAdUnitType, _json, _isDefault, UsedTypes(settings));
            for (const TQueue& queue : queues) {
                AddRules(EAdUnitType::GetName(queue.A), CreateRulesInScenario(queue, *settings));
            }
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("Orvant: ParseScenarioNew: ") + e.what());
        }
    }
    ScenarioUpdate(_eAdUnitType);
}

// Files one queue's rules under its ad type and notes networks not seen before. The first
// non-empty queue for a type wins; a type left without an entry is skipped by ScenarioUpdate, so
// its scenario is not handed an empty list.
void Orvant::AddRules(EAdUnitType::E type, RuleList rules) {
    if (rules.empty()) return;  // the type keeps the rules it has
    if (m_scenarioRulesAdType.count(type)) {
        eng::Log::Warning("Orvant: a second queue for ad type " +
                          std::string(EAdUnitType::GetMemberName(type)) + " is ignored");
        return;
    }
    for (const auto& rule : rules) {
        const EAdNetworkType::E network = rule->GetAdNetworkType();
        bool listed = std::any_of(
            m_adNetworkInitStatus.begin(), m_adNetworkInitStatus.end(),
            [network](const AdNetworkInitStatus& s) { return s.me_adNetworkType == network; });
        // Entries are added with status false and not removed here, so a network named again by a
        // later reply keeps its status and is not initialised twice.
        if (!listed) m_adNetworkInitStatus.push_back({network, false});
    }
    // The move has to follow the loop, which still reads the rules.
    m_scenarioRulesAdType.emplace(type, std::move(rules));
}

// A function given through SetNetworkInit takes precedence; the platform center is asked only when
// there is none.
void Orvant::InitNetwork(EAdNetworkType::E network) {
    if (m_networkInit) {
        m_networkInit(network);
    } else if (Center* center = Center::Instance()) {
        center->AddNetworkInit(network);
    } else {
        eng::Log::Error("Orvant: ScenarioUpdate: no platform center to initialise " +
                        std::string(EAdNetworkType::GetMemberName(network)));
    }
}

void Orvant::ScenarioUpdate(EAdUnitType::E _eAdUnitType) {
    // Walks by index because an initialiser that comes back here can append networks: that may
    // reallocate the vector, which would invalidate iterators, while an index stays good and also
    // reaches the new entries.
    for (size_t i = 0; i < m_adNetworkInitStatus.size(); ++i) {
        if (m_adNetworkInitStatus[i].m_status) continue;
        m_adNetworkInitStatus[i].m_status = true;  // first: the call may come back here
        InitNetwork(m_adNetworkInitStatus[i].me_adNetworkType);
    }
    if (mDL_onZeloDone) {
        // Moved out and cleared before the call, so a nested update finds nothing to call and the
        // signal is given once.
        DL_OnZeloDone done = std::move(mDL_onZeloDone);
        mDL_onZeloDone = nullptr;
        done();
    }
    // _SELECT and _ALL serve all three types, and a single type serves itself. Another value hands
    // out no rules, though the networks and the start-up signal above have been dealt with.
    std::vector<EAdUnitType::E> types;
    if (_eAdUnitType == EAdUnitType::_SELECT || _eAdUnitType == EAdUnitType::_ALL) {
        types.assign(std::begin(kScenarioTypes), std::end(kScenarioTypes));
    } else if (_eAdUnitType == EAdUnitType::_BANNER || _eAdUnitType == EAdUnitType::_INTERSTITIAL ||
               _eAdUnitType == EAdUnitType::_REWARD) {
        types.push_back(_eAdUnitType);
    }
    std::vector<DL_OnZeloDone> starts;
    for (EAdUnitType::E type : types) {
        auto entry = m_scenarioRulesAdType.find(type);
        if (entry == m_scenarioRulesAdType.end()) continue;
        auto scenario = m_scenarios.find(type);
        if (scenario == m_scenarios.end() || !scenario->second) {
            eng::Log::Info("Orvant: ScenarioUpdate: no " +
                           std::string(EAdUnitType::GetMemberName(type)) +
                           " scenario yet; its rules wait");
            continue;
        }
        RuleList rules = std::move(entry->second);
        // Erased before the scenario is called, so the same list cannot be handed out a second
        // time by a nested update.
        m_scenarioRulesAdType.erase(entry);
        if (DL_OnZeloDone start = scenario->second->SetScenario(std::move(rules))) {
            starts.push_back(std::move(start));
        }
    }
    // Started only after every list has been handed out. A start whose rules are all unusable can
    // take the stored fallback at once and so re-enter ParseScenarioNew, which clears the map;
    // starting inside the loop above could lose the lists of the types still to come.
    for (DL_OnZeloDone& start : starts)
        start();
}

}  // namespace service

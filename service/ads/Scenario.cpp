/*
 * Runs the ads of one ad type from a list of rules. SetScenario fills the list and returns the
 * function that starts loading; RunLoadNextAdUnit then takes the first usable rule and sets the
 * loader going. OnShowing counts the result against that rule and removes it when it is used up.
 * An empty list leads to GetNewScenario, which asks the server, takes the stored fallback or
 * waits, and new rules come back through Orvant into SetScenario. Two sequences run beside this,
 * the wait for the next attempt and the show guard, each with at most one handle in use.
 */
#include "service/ads/Scenario.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/ads/AdUnitsData.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ExampleAdUnit.h"
#include "service/ads/Orvant.h"
#include "service/core/CrashReports.h"
#include "service/core/MonotonicClock.h"
#include "service/core/Platform.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/UnixTime.h"
#include "service/net/NetRequest.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace service {

namespace {
// The show-error event of a show that found nothing ready.
constexpr const char* kShowErrorAdId = "not333";
constexpr const char* kShowErrorMessage = "_ShowFirstAvailableAdUnit";
}  // namespace

Scenario::Scenario(EAdUnitType::E type, eng::Behaviour* sequenceHost)
    : me_adUnitType(type), mc_adUnitLoader(this), m_sequenceHost(sequenceHost) {
    const std::int64_t now = MonotonicSeconds();
    // Lies in the future to keep the server gate shut. Created at second 100, it holds 134, and
    // with kGateSeconds of 1 the first request can go out at second 135.
    m_timeLastScenarioGet = now + kServerGateAtCreation;
    // "Never used": the first empty list may take the stored fallback at once.
    m_timeLastScenarioGetLocal = now - kGateSeconds;
    AC_RunLoadNextAdUnit = [this] { RunLoadNextAdUnit(); };
}

// Both sequences are member coroutines that use this object after each frame, so they must be
// stopped before it goes. They are stopped through the engine's scheduler, without m_sequenceHost.
Scenario::~Scenario() {
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        if (m_threadScenarioLoadNext.IsRunning())
            engine->scheduler().Stop(m_threadScenarioLoadNext);
        if (m_threadShowGuard.IsRunning()) engine->scheduler().Stop(m_threadShowGuard);
    }
}

void Scenario::Adopt(Scenario* made, std::function<void()> forget) {
    const EAdUnitType::E type = made->me_adUnitType;
    if (Orvant* orvant = Orvant::_this()) {
        orvant->SetScenario(type, made);
    } else {
        eng::Log::Error("Scenario: Create: ERROR : no scenario manager; " +
                        std::string(EAdUnitType::GetMemberName(type)) + " gets no rules");
    }
    // The type is captured by value and the manager looked up again, since it may have ended by
    // then. The order matters: the manager lets go and the instance field is cleared before the
    // delete, so neither is left pointing at a deleted scenario.
    ServiceLifetime::AtShutdown([made, type, forget = std::move(forget)] {
        if (Orvant* orvant = Orvant::_this()) orvant->SetScenario(type, nullptr);
        forget();
        delete made;
    });
}

bool Scenario::IsOwnNetworkOn() {
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    return ads && (ads->_isCrossPromotion() || ads->_isExchange() || ads->_isZeloAdvertising());
}

std::int32_t Scenario::GetUnixTimeStampSeconds() {
    return NarrowToInt32(UnixTimeSeconds());
}

std::int64_t Scenario::GetUnixTimeStampMiliSeconds() {
    return UnixTimeMilliseconds();
}

ExampleAdUnit* Scenario::_adUnit(EAdNetworkType::E network) const {
    auto found = md_adUnitExample.find(network);
    return found == md_adUnitExample.end() ? nullptr : found->second.get();
}

Scenario::UnitIds Scenario::IdsFor(EAdNetworkType::E network) const {
    const AdUnitsData* ids = Platform::GetAdUnitsData();
    if (!ids) return {};
    switch (network) {
        case EAdNetworkType::_ADMOB:
            return ids->GetAdmob().GetUnitType(me_adUnitType);
        case EAdNetworkType::_FACEBOOK:
            return ids->GetFacebook().GetUnitType(me_adUnitType);
        case EAdNetworkType::_PALLAS_ADS:
            return ids->GetPallasAds().GetUnitType(me_adUnitType);
        case EAdNetworkType::_HUADS:
            // These ids come through a pointer that can be null, which gives three empty strings.
            if (const IAdUnitsData* huawei = ids->GetHuAds())
                return huawei->GetUnitType(me_adUnitType);
            return {};
        case EAdNetworkType::_APPLOVIN:
            return ids->GetAppLovin().GetUnitType(me_adUnitType);
        case EAdNetworkType::_IRON_SOURCE:
            return ids->GetIronSource().GetUnitType(me_adUnitType);
        default:
            return {};  // the own networks load creatives, not ids
    }
}

DL_OnZeloDone Scenario::SetScenario(RuleList rules) {
    // From here on the list exists even when it is empty. That is what lets RunLoadNextAdUnit tell
    // "no rules yet", when it does nothing, from "used up", when it asks for more.
    if (!ml_listRules) ml_listRules.emplace();
    ml_listRules->clear();
    mc_adUnitLoader.Clear();
    // New rules make a pending retry moot.
    if (m_threadScenarioLoadNext.IsRunning() && m_sequenceHost)
        m_sequenceHost->StopSequence(m_threadScenarioLoadNext);
    m_threadScenarioLoadNext = {};
    for (std::shared_ptr<ARule>& rule : rules) {
        if (!rule) continue;
        const EAdNetworkType::E network = rule->GetAdNetworkType();
        // Ad units are made once per network and kept when the rules are replaced. If none can be
        // made, nothing is stored, and GetRuleNext drops that network's rules when they reach the
        // head.
        if (!md_adUnitExample.count(network)) {
            if (std::unique_ptr<ExampleAdUnit> unit =
                    CreateTemplateAdUnit(network, IdsFor(network)))
                md_adUnitExample.emplace(network, std::move(unit));
        }
        ml_listRules->push_back(std::move(rule));
    }
    // The first load is returned instead of run, so the manager can hand out all its lists first.
    // The weak pointer makes the call do nothing if the scenario is gone by then.
    return [alive = Alive(), this] {
        if (!alive.expired()) ExampleAdUnit::RunLoadNextAdUnit(this);
    };
}

void Scenario::RunLoadNextAdUnit() {
    if (!ml_listRules) return;
    std::shared_ptr<ARule> rule = GetRuleNext();
    if (!rule) {
        // With no rule loaded, a late report to OnShowing counts against nothing.
        m_ruleLoaded.reset();
        GetNewScenario();
        return;
    }
    // Set before the loader runs, so a report made during the load already finds its rule. The
    // rule also stays in the list until OnShowing removes it, and can be loaded again.
    m_ruleLoaded = rule;
    mc_adUnitLoader.m_ruleCrossData = rule->GetRuleCrossData();
    // The loader starts from the high price level; the rule's own price is passed below as the
    // minimum.
    mc_adUnitLoader.m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
    mc_adUnitLoader.m_showTime = rule->GetShowTime();
    mc_adUnitLoader.m_ruleId = rule->GetRuleId();
    mc_adUnitLoader.m_eAdUnitPriceMin = rule->GetAdUnitPrice();
    mc_adUnitLoader.RunLoaderNext();
}

// Returns the head without removing it. A head with nothing left to show, or whose network has no
// ad unit, is erased and the next one is tried.
std::shared_ptr<ARule> Scenario::GetRuleNext() {
    if (!ml_listRules) return nullptr;
    while (!ml_listRules->empty()) {
        std::shared_ptr<ARule> head = ml_listRules->front();
        if (head->IsHaveSomethingToShow()) {
            if (ExampleAdUnit* unit = _adUnit(head->GetAdNetworkType())) {
                mc_adUnitLoader.SetAdUnit(unit);
                return head;
            }
        }
        ml_listRules->erase(ml_listRules->begin());
    }
    return nullptr;
}

// Searches by pointer, so a rule from a list that has since been replaced is not found and the new
// list stays whole.
void Scenario::RemoveRule(const std::shared_ptr<ARule>& rule) {
    if (!ml_listRules) return;
    auto found = std::find(ml_listRules->begin(), ml_listRules->end(), rule);
    if (found != ml_listRules->end()) ml_listRules->erase(found);
}

void Scenario::OnShowing(int _adUnitPrice) {
    // Noted before the early returns, so the show guard sees the start even when the list is empty
    // or no rule is loaded.
    if (_adUnitPrice == kPriceShowing) m_isShowStarted = true;
    if (!ml_listRules || ml_listRules->empty()) return;
    // One count per load: a banner shown again after a pause, or a report
    // after the rules were replaced, counts nothing more.
    std::shared_ptr<ARule> rule = std::move(m_ruleLoaded);
    m_ruleLoaded.reset();
    if (!rule) return;
    try {
        const int limit = rule->GetCountShowingLimit();
        // With a limit of 3 the rule leaves at its third report, when the count goes from 2 to 3;
        // with 0 it leaves at the first. A negative limit means no counting: a cross-promotion
        // rule leaves after one report, another when the reported price equals its own, so a
        // showing, reported as 99, keeps it.
        if (limit >= 0) {
            rule->SetCountShowingValue(rule->GetCountShowingValue() + 1);
            if (limit == 0 || rule->GetCountShowingValue() >= limit) RemoveRule(rule);
        } else if (rule->GetAdNetworkType() == EAdNetworkType::_CROSS_PROMOTION ||
                   _adUnitPrice == static_cast<int>(rule->GetAdUnitPrice())) {
            RemoveRule(rule);
        }
    } catch (const std::exception& e) {
        CrashReports::CrashError(
            "Scenario", "OnShowing: " + std::string(EAdUnitType::GetMemberName(me_adUnitType)),
            "401", e.what());
    }
}

EAdUnitStatus Scenario::ShowFirstAvailableAdUnit() {
    const EAdUnitStatus result = mc_adUnitLoader.ShowAdUnitReady();
    if (result == EAdUnitStatus::_READY) {
        // One error event per run of failures: the results failed, failed, ready, failed send an
        // event for the first and the last.
        m_isSend = true;
    } else if (result == EAdUnitStatus::_FAILED && m_isSend) {
        m_isSend = false;
        if (INetRequest* net = NetRequest::_this())
            net->SendEventShowingError(EAdNetworkType::_CROSS_PROMOTION, 0, kShowErrorAdId,
                                       me_adUnitType, kShowErrorMessage);
    }
    return result;
}

void Scenario::GetNewScenario() {
    const std::string type(EAdUnitType::GetMemberName(me_adUnitType));
    eng::Log::Error("--->> GetNewScenario: " + type + " LOAD NEW 1");
    // A wait already under way will come back here itself, so a second one is not started.
    if (m_threadScenarioLoadNext.IsRunning()) return;
    const std::int64_t now = MonotonicSeconds();
    Orvant* orvant = Orvant::_this();
    // Times are whole seconds, so each gate lets one attempt through per second. The server is
    // tried before the fallback.
    if (now - m_timeLastScenarioGet >= kGateSeconds) {
        m_timeLastScenarioGet = now;
        INetRequest* net = NetRequest::_this();
        if (!net || !orvant) {
            eng::Log::Error(
                "Scenario: GetNewScenario: ERROR : no request pipeline or manager for " + type);
            return;
        }
        // The callbacks hold a copy of the type and look the manager up when the reply comes, so
        // they stay valid if this scenario has gone.
        const EAdUnitType::E adType = me_adUnitType;
        // Until an init reply has been parsed the init request is repeated; OnInit parses the
        // scenario from the same reply.
        if (orvant->_isInitDone()) {
            net->OrvantScenarioGet(
                [adType](const std::string& text, const std::any&) {
                    if (Orvant* o = Orvant::_this()) o->OnScenarioGet(adType, text, false);
                },
                adType, true);
        } else {
            net->OrvantInit(
                [adType](const std::string& text, const std::any&) {
                    if (Orvant* o = Orvant::_this()) o->OnInit(adType, text);
                },
                adType, "", true);
        }
        return;
    }
    if (now - m_timeLastScenarioGetLocal >= kGateSeconds) {
        // Stamped before the call, because the fallback's rules may run out at once and lead back
        // here; the gate is then shut and that nested call goes on to the wait instead of looping.
        m_timeLastScenarioGetLocal = now;
        if (orvant) orvant->OnScenarioGet(me_adUnitType, "", true);
        return;
    }
    if (!m_sequenceHost) {
        eng::Log::Error("Scenario: GetNewScenario: ERROR : no sequence host; " + type +
                        " waits for the next rules");
        return;
    }
    // Created at second 100 with the fallback used at once, a second empty list in that second
    // gives min(100 + 34, 134 + 55) = 134 and a wait of 134 - 100 + 1 = 35 s. The retry at 135
    // then finds the server gate just open.
    const std::int64_t next = std::min(m_timeLastScenarioGetLocal + kLocalRetrySpan,
                                       m_timeLastScenarioGet + kServerRetrySpan);
    const float wait =
        std::clamp(static_cast<float>(next - now + kGateSeconds), 0.0f, kLongestWait);
    m_threadScenarioLoadNext = m_sequenceHost->StartSequence(IEWaitingLoadNextScenario(wait),
                                                             "Scenario.IEWaitingLoadNextScenario");
}

eng::Sequence Scenario::IEWaitingLoadNextScenario(float seconds) {
    // On the game clock the gates read: summed frame times would end a
    // hair early and find the gate of the next second still shut.
    const std::int64_t deadline =
        MonotonicMilliseconds() + static_cast<std::int64_t>(std::lround(seconds * 1000));
    while (MonotonicMilliseconds() < deadline)
        co_await eng::WaitFrame{};
    // Cleared before the call: GetNewScenario would otherwise see a running wait and return, and
    // SetScenario could stop the very sequence it is called from.
    m_threadScenarioLoadNext = {};
    GetNewScenario();
}

void Scenario::GuardShowStart(std::function<void()> giveUp) {
    EndShowGuard();
    // Only a showing reported after this line ends the guard; an earlier one is forgotten.
    m_isShowStarted = false;
    // Our own networks' ads are drawn by the service UI's layouts, which
    // tell their showing only when the card is hidden (a child may look at it
    // for longer than the guard): there is no network to stall, and a layout
    // that cannot show reports that on the next frame.
    const ExampleAdUnit* unit = mc_adUnitLoader._adUnit();
    if (unit && !EAdNetworkType::IsPluginNetwork(unit->_eAdNetworkType())) return;
    // Without a host no guard runs, and giveUp is not called.
    if (!m_sequenceHost) return;
    m_threadShowGuard =
        m_sequenceHost->StartSequence(IEShowGuard(std::move(giveUp)), "Scenario.IEShowGuard");
}

// Can be called when no guard is running; it then only resets the handle.
void Scenario::EndShowGuard() {
    if (m_threadShowGuard.IsRunning() && m_sequenceHost)
        m_sequenceHost->StopSequence(m_threadShowGuard);
    m_threadShowGuard = {};
}

// The function is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once GuardShowStart has returned.
eng::Sequence Scenario::IEShowGuard(std::function<void()> giveUp) {
    const std::int64_t deadline =
        MonotonicMilliseconds() + static_cast<std::int64_t>(std::lround(kShowStartLongest * 1000));
    while (!m_isShowStarted && MonotonicMilliseconds() < deadline)
        co_await eng::WaitFrame{};
    // Cleared before giveUp, so an EndShowGuard called from there does not stop the sequence that
    // is running it.
    m_threadShowGuard = {};
    // The flag decides, not the clock: a show that started in the last frame before the deadline
    // is not given up.
    if (m_isShowStarted) co_return;
    eng::Log::Error("Scenario: " + std::string(EAdUnitType::GetMemberName(me_adUnitType)) +
                    ": the network has not shown the ad in " +
                    std::to_string(static_cast<int>(kShowStartLongest)) + " s; given up");
    giveUp();
}

}  // namespace service

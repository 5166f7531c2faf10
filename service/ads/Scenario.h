#pragma once

#include "engine/core/Sequence.h"
#include "service/ads/ARule.h"
#include "service/ads/AdUnitLoader.h"
#include "service/ads/EAdUnitType.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/IScenarioRules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Behaviour;
}

namespace service {

class ExampleAdUnit;

// The ads of one ad type: its current rules (head first), one ad unit per
// network the rules have named and a loader. It loads an ad for the head
// rule, shows it when asked, counts showings against the rule whose ad was
// loaded, drops rules that are used up and asks for a new scenario when the
// list runs empty. Main thread only; the three scenarios are single
// instances that live until the engine ends.
class Scenario : public IScenarioRules, public IScenarioAdUnit {
public:
    using UnitIds = std::array<std::string, 3>;

    // Seconds after creation during which an empty list takes the stored
    // fallback queue instead of asking the server.
    static constexpr int kServerGateAtCreation = 34;
    // The two gates' spans: one attempt of each kind per second.
    static constexpr int kGateSeconds = 1;
    static constexpr int kLocalRetrySpan = 34;
    static constexpr int kServerRetrySpan = 55;
    // No wait for the next attempt is longer than this.
    static constexpr float kLongestWait = 35;
    // The price an ad unit reports when its ad went on screen.
    static constexpr int kPriceShowing = 99;
    // A show asked for that has not come on screen after this long never
    // will: it is given up, so nobody waits for ever.
    static constexpr float kShowStartLongest = 35;

    ~Scenario() override;
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // The wall clock, for what is stored or sent.
    static std::int32_t GetUnixTimeStampSeconds();
    static std::int64_t GetUnixTimeStampMiliSeconds();

    // Bound to RunLoadNextAdUnit; the ad units call it for the next rule.
    std::function<void()> AC_RunLoadNextAdUnit;

    // New rules replace the list; answers the first load.
    DL_OnZeloDone SetScenario(RuleList rules) override;
    virtual std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                const UnitIds& ids) = 0;

    // Loads an ad for the next usable rule, or asks for a new scenario.
    void RunLoadNextAdUnit() override;
    // An ad went on screen (price 99), or the loaded rule failed at every
    // price level (the last price tried): the loaded rule takes it.
    void OnShowing(int _adUnitPrice) override;
    EAdUnitStatus ShowFirstAvailableAdUnit();
    // An empty list: the server, the stored fallback or a wait, by the gates.
    void GetNewScenario();
    // The head once it can be served (its network has an ad unit, which
    // becomes the loader's); used-up heads are dropped. Null when empty.
    std::shared_ptr<ARule> GetRuleNext();

    EAdUnitType::E _adUnitType() const { return me_adUnitType; }
    // Null until the first rules.
    const RuleList* _listRules() const { return ml_listRules ? &*ml_listRules : nullptr; }
    AdUnitLoader& _loader() { return mc_adUnitLoader; }
    const AdUnitLoader& _loader() const { return mc_adUnitLoader; }
    ExampleAdUnit* _adUnit(EAdNetworkType::E network) const;
    bool _isWaitingNextScenario() const { return m_threadScenarioLoadNext.IsRunning(); }

protected:
    Scenario(EAdUnitType::E type, eng::Behaviour* sequenceHost);

    // Hands the new single instance to the scenario manager, which gives it
    // its type's rules; `forget` clears the instance field when the engine
    // ends, before the scenario is deleted.
    static void Adopt(Scenario* made, std::function<void()> forget);
    // Whether the ads settings switch on an own network, whose ads need the
    // ad type's layout.
    static bool IsOwnNetworkOn();

    virtual eng::Sequence IEWaitingLoadNextScenario(float seconds);
    // Watches a show just asked for: `giveUp` runs when it has not come on
    // screen within kShowStartLongest. EndShowGuard when the show has ended.
    void GuardShowStart(std::function<void()> giveUp);
    void EndShowGuard();
    // The ids of a plugin network for this ad type; none for own networks.
    UnitIds IdsFor(EAdNetworkType::E network) const;
    // Guards callbacks that may outlive the scenario.
    std::weak_ptr<int> Alive() const { return m_alive; }

    std::int64_t m_timeLastScenarioGet = 0;
    std::int64_t m_timeLastScenarioGetLocal = 0;
    eng::SequenceHandle m_threadScenarioLoadNext;
    EAdUnitType::E me_adUnitType = EAdUnitType::_ERROR;
    std::optional<RuleList> ml_listRules;
    std::map<EAdNetworkType::E, std::unique_ptr<ExampleAdUnit>> md_adUnitExample;
    AdUnitLoader mc_adUnitLoader;
    bool m_isSend = true;
    // The rule whose ad is being loaded or is loaded; it takes the count of
    // that load's one showing or failure.
    std::shared_ptr<ARule> m_ruleLoaded;
    // The show asked for has come on screen.
    bool m_isShowStarted = false;
    eng::SequenceHandle m_threadShowGuard;

private:
    void RemoveRule(const std::shared_ptr<ARule>& rule);
    eng::Sequence IEShowGuard(std::function<void()> giveUp);

    eng::Behaviour* m_sequenceHost;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace service

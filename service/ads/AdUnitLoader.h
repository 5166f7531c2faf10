#pragma once

#include "service/ads/EAdUnitPrice.h"
#include "service/ads/EAdUnitStatus.h"
#include "service/ads/IOnAdUnitLoader.h"

namespace service {

class ExampleAdUnit;
class IScenarioAdUnit;
class RuleCrossData;

// One per scenario: drives the head rule's ad unit down the price levels,
// from high to the rule's lowest, until one load succeeds. The scenario sets
// the fields (or calls RunLoader) and then RunLoaderNext; the ad unit reports
// back through IOnAdUnitLoader. The scenario hands itself over with
// SetScenario so that its ad units and the session timer can reach it.
// Main thread only; it owns nothing it points at.
class AdUnitLoader : public IOnAdUnitLoader {
public:
    explicit AdUnitLoader(IScenarioAdUnit* scenario = nullptr) : mi_scenario(scenario) {}

    // A load of the current ad unit at the current price step.
    void RunLoaderNext();
    // Sets the rule's fields, price step high, and loads.
    void RunLoader(EAdUnitPrice _eAdUnitPriceMin, int _ruleId, int _showTime,
                   const RuleCrossData* _ruleCrossData);

    void SetLoadReady() override;
    bool SetLoadFailed() override;
    IScenarioAdUnit* _scenario() const override { return mi_scenario; }
    void SetScenario(IScenarioAdUnit* scenario) { mi_scenario = scenario; }

    // The price step is at or above the rule's lowest level.
    bool IsRunLoaderNext() const;
    // The current ad unit's status; _NULL without one.
    EAdUnitStatus _eAdUnitStatus() const;
    // The current ad unit's Show(); _NULL without one.
    EAdUnitStatus ShowAdUnitReady();
    void Hide();
    // The banner's show time is over: the current ad unit is destroyed.
    void OnTimerFinish();
    void SetAdUnit(ExampleAdUnit* unit) { mi_exampleAdUnit = unit; }
    ExampleAdUnit* _adUnit() const { return mi_exampleAdUnit; }
    void Clear() { m_ruleId = -1; }

    // The fields the scenarios set before RunLoaderNext.
    int m_ruleId = -1;
    EAdUnitPrice m_eAdUnitPriceMin = EAdUnitPrice::_HIGH;
    EAdUnitPrice m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
    // Seconds the banner still stays on screen; counted down by the timer.
    int m_showTime = 0;
    const RuleCrossData* m_ruleCrossData = nullptr;

private:
    IScenarioAdUnit* mi_scenario;
    ExampleAdUnit* mi_exampleAdUnit = nullptr;
};

}  // namespace service

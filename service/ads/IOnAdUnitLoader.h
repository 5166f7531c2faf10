#pragma once

namespace service {

class IScenarioAdUnit;

// A scenario's loader as its ad units see it: they report each load's end
// and reach the scenario through it.
class IOnAdUnitLoader {
public:
    virtual ~IOnAdUnitLoader() = default;
    // A load succeeded: the next rule starts again at the high price.
    virtual void SetLoadReady() = 0;
    // A load failed: true when the next lower price is being tried now,
    // false when the rule has failed at every price level.
    virtual bool SetLoadFailed() = 0;
    // The scenario the loader serves; null before one is set.
    virtual IScenarioAdUnit* _scenario() const = 0;
};

}  // namespace service

#pragma once

#include "service/ads/EAdUnitStatus.h"

namespace service {

// A scenario as its ad units and the session timer see it. The ad units and
// the loader do not know the scenario classes: each scenario hands itself to
// its loader (`AdUnitLoader::SetScenario`), and its ad units reach it through
// the loader they were made with. Every step has a default that does nothing,
// so each scenario overrides only what its ad type uses:
// - every ad type: `OnShowing(price)` (99 when an ad went on screen, else the
//   last price tried of a rule that failed at every level) and
//   `RunLoadNextAdUnit()` (the scenario's AC_RunLoadNextAdUnit: the next rule);
// - banner: `OnLoaded()`, `_isShowing()` and `OnTimerFinish()` (the timer
//   rotates a banner whose show time has run out);
// - interstitial: `Destroy()` (the ad has gone) and `OnShowFailed()` (the
//   network could not show it; the default ends it through `Destroy()` so
//   the game never waits; a scenario reports the show as _FAILED here);
// - reward: `OnRewardFinished(done)` and `_isShowIgnore()` (sent with the
//   reward event).
// The ad units never call `RunLoadNextAdUnit` from inside another call of it:
// a chain of rules that fail at once (refusals, synchronous failures) is run
// one rule after the other by the ad units' trampoline, so the stack stays
// flat however many rules fail.
class IScenarioAdUnit {
public:
    virtual ~IScenarioAdUnit() = default;

    virtual void OnShowing(int /*_adUnitPrice*/) {}
    virtual void RunLoadNextAdUnit() {}

    virtual void OnLoaded() {}
    virtual bool _isShowing() const { return false; }
    virtual void OnTimerFinish() {}

    virtual void Destroy() {}
    virtual void OnShowFailed() { Destroy(); }

    virtual void OnRewardFinished(bool /*_isDone*/) {}
    virtual bool _isShowIgnore() const { return false; }
};

}  // namespace service

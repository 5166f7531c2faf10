#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EAdUnitType.h"
#include "service/ads/IClientAdUnit.h"
#include "service/ads/IExampleAdUnit.h"
#include "service/ads/IOnClientAdUnit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace service {

class ClientAdUnitType;
class IOnAdUnitLoader;
class IScenarioAdUnit;

// One network's ad unit for one ad type: its ad unit ids per price level
// [low, medium, high], its status, the 37 s lock per price after a plugin
// network's failure, and the network's answers turned into scenario steps
// and server events. Networks 3 and above load through the plugin
// (ClientAdUnitType), 0 to 2 through an own-network loader, -99 through
// nothing (every load fails at once).
//
// It reaches its scenario through the loader it was made with
// (IOnAdUnitLoader::_scenario, IScenarioAdUnit.h). Every answer arrives on
// the main thread: the plugin's through ClientAdUnitType's queue, the own
// loaders' directly.
//
// A failure while a show is under way (the network could not show the ad)
// ends that show instead of counting as a load failure, so nobody waits:
// see each kind's OnShowFailed.
class ExampleAdUnit : public IExampleAdUnit, public IOnClientAdUnit {
public:
    using AdUnitIds = std::array<std::string, 3>;

    // A failed price is not asked again for this long (the game clock).
    static constexpr std::int64_t kLockMilliseconds = 37000;
    // The price OnShowing reports when an ad went on screen.
    static constexpr int kShowingPrice = 99;
    // The code of a load the unit refuses itself.
    static constexpr int kRefused = -9999;

    ~ExampleAdUnit() override;
    ExampleAdUnit(const ExampleAdUnit&) = delete;
    ExampleAdUnit& operator=(const ExampleAdUnit&) = delete;

    EAdUnitStatus _eAdUnitStatus() const override { return me_adUnitStatus; }
    void SetGravity(EGravity) override {}
    void Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) override;
    EAdUnitStatus Show() override;
    void Hide() override {}
    void OnRewarded() override {}
    virtual void Destroy() {}

    void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;

    // Locked while the current price's last lock is at most 37 s old.
    bool IsLock() const;
    void SetLock();

    EAdNetworkType::E _eAdNetworkType() const { return me_adNetworkType; }
    EAdUnitType::E _eAdUnitType() const { return me_adUnitType; }
    int _adUnitPrice() const { return m_adUnitPrice; }
    int _ruleId() const { return m_ruleId; }
    const std::string& _zeloAdId() const { return m_zeloAdId; }
    IClientAdUnit* _clientAdUnit() const { return mi_clientAdUnit.get(); }

    // Runs the scenario's next-rule step. Called while one runs (a chain of
    // rules failing at once), it is queued and run by the outer call when
    // that has returned: the order of effects stays, the stack stays flat.
    static void RunLoadNextAdUnit(IScenarioAdUnit* scenario);

protected:
    ExampleAdUnit(EAdUnitType::E type, EAdNetworkType::E network, AdUnitIds ids,
                  IOnAdUnitLoader* loader);

    // Makes the network's client: `own` for networks 0 to 2, the plugin's
    // unit (made by `create`) for 3 and above, nothing for any other.
    void MakeClient(std::unique_ptr<IClientAdUnit> own,
                    const std::function<bool(ClientAdUnitType&)>& create);

    // Whether a load is refused (with kRefused) before it starts.
    virtual bool IsRefused() const;
    // The network could not show the ad that was asked for.
    virtual void OnShowFailed(int _errorCode, const std::string& _errorMessage) = 0;

    IScenarioAdUnit* Scenario() const;
    void RunLoadNextAdUnit() const { RunLoadNextAdUnit(Scenario()); }
    bool IsOwnNetwork() const;
    void SendEventShowing() const;
    void SendEventClick() const;
    // The show asked for has begun (or ended): a failure is a load's again.
    void ClearShowPending() { m_isShowPending = false; }

    IOnAdUnitLoader* mi_onAdUnitLoader;
    std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
    int m_ruleId = 0;
    std::string m_zeloAdId;
    AdUnitIds mm_adUnitsId;
    // Game-clock milliseconds of each price's last lock.
    static constexpr std::int64_t kNeverLocked = std::numeric_limits<std::int64_t>::min();
    std::array<std::int64_t, 3> mm_timeLock = {kNeverLocked, kNeverLocked, kNeverLocked};
    int m_adUnitPrice = 2;
    EAdNetworkType::E me_adNetworkType;
    EAdUnitType::E me_adUnitType;
    EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;
    bool m_isShowPending = false;
};

}  // namespace service

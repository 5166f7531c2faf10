#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EGravity.h"
#include "service/ads/IClientAdUnit.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/core/IPluginAdUnit.h"
#include "service/core/MainThreadRelay.h"

#include <memory>
#include <string>

namespace service {

// One plugin ad unit as the ads layer sees it: it makes the plugin's unit
// object for an ad type and network, passes the calls on and is the listener
// the unit answers. Every answer is re-posted to the main thread before it
// reaches the ad unit. When the plugin has no unit for the network, every
// Load (and Show) is answered with a failure, so the caller never waits.
class ClientAdUnitType final : public IOnClientAdUnit, public IClientAdUnit {
public:
    // `adUnit` hears the answers on the main thread.
    explicit ClientAdUnitType(IOnClientAdUnit* adUnit);
    ~ClientAdUnitType() override;
    ClientAdUnitType(const ClientAdUnitType&) = delete;
    ClientAdUnitType& operator=(const ClientAdUnitType&) = delete;

    // Each answers whether the plugin made the unit (through Client::_this()).
    bool CreateBanner(EAdNetworkType::E network, EGravity gravity);
    bool CreateInterstitial(EAdNetworkType::E network);
    bool CreateReward(EAdNetworkType::E network);
    bool created() const { return static_cast<bool>(m_unit); }

    void SetGravity(EGravity gravity) override;
    void Load(const std::string& _adUnitId, int _adUnitPrice) override;
    // The own networks' form: a plugin unit loads by id; answered as a
    // failed load.
    void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData,
              int _ruleId) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    // IOnClientAdUnit, from the plugin's thread.
    void OnLoaded() override;
    void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;
    void OnShowing() override;
    void OnClicked() override;
    void OnClosed() override;
    void OnDestroy() override;
    void OnRewarded() override;

private:
    enum class Kind { Banner, Interstitial, Reward };
    bool Create(Kind kind, EAdNetworkType::E network, EGravity gravity);
    template <class F>
    void Forward(F call);

    IOnClientAdUnit* mi_adUnit;
    EAdNetworkType::E me_network = EAdNetworkType::_ERROR;
    MainThreadRelay m_relay;                // declared before the unit:
    std::unique_ptr<IPluginAdUnit> m_unit;  // the unit goes first
};

}  // namespace service

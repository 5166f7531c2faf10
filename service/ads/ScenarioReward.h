#pragma once

#include "service/ads/DizoRizDelegates.h"
#include "service/ads/Scenario.h"

#include <string>

namespace service {

// The rewarded ad's scenario. A request shows the loaded ad when the daily
// limit allows (or the request ignores it) and is answered when the ad
// closes: true when the reward was earned. A request that cannot show, or
// that comes while another is under way, is answered false at once.
class ScenarioReward final : public Scenario {
public:
    static void Create(eng::Behaviour* sequenceHost);
    static ScenarioReward* _this() { return mc_this; }

    EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
    // Seconds until the daily limit allows the next show; 0 once it does.
    int RewardGetTimeToShowing() const;
    void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, const std::string& _key,
              const std::string& _value);
    // Answers the request under way (if any).
    void OnRewardFinished(bool _isDone) override;
    bool _isShowIgnore() const override { return m_isShowIgnorem; }
    bool _isPending() const { return static_cast<bool>(mDl_onRewardFinished); }

    std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                        const UnitIds& ids) override;

private:
    explicit ScenarioReward(eng::Behaviour* sequenceHost);

    inline static ScenarioReward* mc_this = nullptr;
    bool m_isShowIgnorem = false;
    DL_OnRewardFinished mDl_onRewardFinished;
    std::string m_key;
    std::string m_value;
    bool m_isColliderOn = false;
};

}  // namespace service

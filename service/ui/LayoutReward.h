#pragma once

#include "service/ui/LayoutInterstitial.h"

namespace service {

// The own networks' rewarded ad: the interstitial's card ("LayoutReward")
// with its own countdown (the reward loader shows it with 5 s). The reward
// is earned when the countdown ends (OnRewarded), before the close button
// works, so the child can only close a rewarded ad after its time.
class LayoutReward : public LayoutInterstitial {
public:
    static void Fields(eng::FieldSet<LayoutReward>& f) { LayoutInterstitial::Fields(f); }

    static LayoutReward* Create();
    static LayoutReward* _this() { return mi_thisReward; }

protected:
    void OnRemove() override;
    void OnCountdownEnd() override;

private:
    inline static LayoutReward* mi_thisReward = nullptr;
};

}  // namespace service

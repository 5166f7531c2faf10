/*
 * Shows a rewarded ad when the limit allows and carries the result back to the caller waiting for
 * it. Show stores the callback with its key and value, then either starts the ad under a guard or
 * falls through to OnRewardFinished(false). OnRewardFinished is the common end: it stops the
 * guard, lifts the touch block if this scenario set it, and passes the stored key and value back
 * with the result.
 */
#include "service/ads/ScenarioReward.h"

#include "service/ads/AdLayouts.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ExampleReward.h"
#include "service/core/dbLocal.h"
#include "service/ui/ColliderForMainCameraGames.h"

namespace service {

ScenarioReward::ScenarioReward(eng::Behaviour* sequenceHost)
    : Scenario(EAdUnitType::_REWARD, sequenceHost) {}

void ScenarioReward::Create(eng::Behaviour* sequenceHost) {
    if (mc_this) return;
    mc_this = new ScenarioReward(sequenceHost);
    if (IsOwnNetworkOn()) AdLayouts::Reward();
    Adopt(mc_this, [] { mc_this = nullptr; });
}

std::unique_ptr<ExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                    const UnitIds& ids) {
    return std::make_unique<ExampleReward>(network, ids, &mc_adUnitLoader);
}

int ScenarioReward::RewardGetTimeToShowing() const {
    const IdbLocal* db = dbLocal::_this();
    const int seconds = db ? db->_isRewardTimeOk() : 0;
    // The figure is used as a number of seconds, despite the getter's name: -5 becomes 0, and a
    // missing store also gives 0.
    return seconds < 0 ? 0 : seconds;
}

void ScenarioReward::Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore,
                          const std::string& _key, const std::string& _value) {
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    // Not used, or one under way (which keeps its callback): false at once.
    if (!ads || !ads->_rewardIsUse() || mDl_onRewardFinished) {
        if (_onRewardFinished) _onRewardFinished(false, _key, _value);
        return;
    }
    mDl_onRewardFinished = std::move(_onRewardFinished);
    m_key = _key;
    m_value = _value;
    m_isShowIgnorem = _isShowIgnore;
    const IdbLocal* db = dbLocal::_this();
    // Without a store the limit counts as reached, so a request must ignore it to be shown.
    if (_isShowIgnore || (db && db->_isRewardAvailable())) {
        if (ShowFirstAvailableAdUnit() == EAdUnitStatus::_READY) {
            // Answered at its close, or when it never comes on screen.
            if (mDl_onRewardFinished) {
                GuardShowStart([this] {
                    OnRewardFinished(false);
                    ExampleAdUnit::RunLoadNextAdUnit(this);
                });
            }
            return;
        }
        if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this()) {
            blockers->SetFullScreen(true);
            m_isColliderOn = true;
        }
    }
    OnRewardFinished(false);
}

void ScenarioReward::OnRewardFinished(bool _isDone) {
    EndShowGuard();
    if (m_isColliderOn) {
        m_isColliderOn = false;
        if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
            blockers->SetFullScreen(false);
    }
    // Taken out before the call, so _isPending is already false inside the callback and a second
    // finish finds nothing to answer.
    DL_OnRewardFinished done = std::move(mDl_onRewardFinished);
    mDl_onRewardFinished = nullptr;
    if (done) done(_isDone, m_key, m_value);
}

}  // namespace service

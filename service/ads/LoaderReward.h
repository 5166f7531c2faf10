#pragma once

#include "service/ads/LoaderAdUnit.h"

namespace service {

// The own networks' rewarded ad: icon, screen picture and the clip (from the
// video base URL + the creative's video path); ready only once the clip is
// there. Closable after 5 s.
class LoaderReward final : public LoaderAdUnit {
public:
    static constexpr int kTimeShow = 5;
    using LoaderAdUnit::Load;
    using LoaderAdUnit::LoaderAdUnit;

    void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData,
              int _ruleId) override;
    // The pictures are in: the clip follows.
    void OnLoadedDone() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    std::shared_ptr<eng::Texture> GetVideoClip() const override { return m_videoClip; }

private:
    void OnLoadVideoClip(std::shared_ptr<eng::Texture> clip);

    std::shared_ptr<eng::Texture> m_videoClip;
};

}  // namespace service

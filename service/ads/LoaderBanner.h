#pragma once

#include "service/ads/LoaderAdUnit.h"

namespace service {

// The own networks' banner: icon and screen picture, or a screen picture
// alone (an image-only banner).
class LoaderBanner final : public LoaderAdUnit {
public:
    using LoaderAdUnit::Load;
    using LoaderAdUnit::LoaderAdUnit;

    void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData,
              int _ruleId) override;
    void OnLoadedDone() override;
    void SetGravity(EGravity gravity) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    std::shared_ptr<eng::Texture> GetScreenOnly() const override { return m_screenOnly; }

private:
    void OnLoadScreenOnly(std::shared_ptr<eng::Texture> texture);

    bool m_isFirstShowAfterLoading = false;
    std::shared_ptr<eng::Texture> m_screenOnly;
};

}  // namespace service

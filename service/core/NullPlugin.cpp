/*
 * Makes ad units whose methods have empty bodies, for any network and without keeping the
 * listener, so no load is ever answered.
 */
#include "service/core/NullPlugin.h"

namespace service {

namespace {

class SilentAdUnit final : public IPluginAdUnit {
public:
    void SetGravity(int /*_gravity*/) override {}
    void Load(const std::string& /*_adUnitId*/, int /*_adUnitPrice*/) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

}  // namespace

// Not null, because callers read null as a missing network and count the load as failed; here it
// has to stay unanswered.
std::unique_ptr<IPluginAdUnit> NullPlugin::CreateBanner(EAdNetworkType::E, IOnClientAdUnit*,
                                                        EGravity) {
    return std::make_unique<SilentAdUnit>();
}

std::unique_ptr<IPluginAdUnit> NullPlugin::CreateInterstitial(EAdNetworkType::E, IOnClientAdUnit*) {
    return std::make_unique<SilentAdUnit>();
}

std::unique_ptr<IPluginAdUnit> NullPlugin::CreateReward(EAdNetworkType::E, IOnClientAdUnit*) {
    return std::make_unique<SilentAdUnit>();
}

}  // namespace service

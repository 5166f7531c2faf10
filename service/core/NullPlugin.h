#pragma once

#include "service/core/IServicePlugin.h"

namespace service {

// A plugin that never answers anything (for the cases where the real one
// hangs). Its ad units take every call and stay silent too.
class NullPlugin final : public IServicePlugin {
public:
    NullPlugin() = default;
    explicit NullPlugin(const ServicePluginArgs& /*args*/) {}

    void GetClientID() override {}
    void GetInstallRefferer(int /*_storeType*/) override {}
    void ChangeOrientation(int /*_screenOrientation*/) override {}
    void AddNetworkInit(int /*_eAdNetworkType*/, const std::string& /*_appId*/) override {}
    float BannerGetHeight() override { return 0; }
    void AppQuit() override {}
    std::unique_ptr<IPluginAdUnit> CreateBanner(EAdNetworkType::E network,
                                                IOnClientAdUnit* listener,
                                                EGravity gravity) override;
    std::unique_ptr<IPluginAdUnit> CreateInterstitial(EAdNetworkType::E network,
                                                      IOnClientAdUnit* listener) override;
    std::unique_ptr<IPluginAdUnit> CreateReward(EAdNetworkType::E network,
                                                IOnClientAdUnit* listener) override;
};

}  // namespace service

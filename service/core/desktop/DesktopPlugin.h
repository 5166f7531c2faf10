#pragma once

#include "service/core/IServicePlugin.h"
#include "service/core/desktop/DesktopAdNetwork.h"
#include "service/core/desktop/DesktopPluginDef.h"

#include <memory>
#include <string>

namespace service {

// The service plugin on the desktop. The client id is made once and kept in
// the preferences store; the operating system version comes from the
// platform; orientation is answered from the window; the ads come from a
// simulated network (DesktopAdNetwork) drawn over the game. Answers arrive
// on the plugin's own thread, like the phone plugin's.
class DesktopPlugin final : public IServicePlugin {
public:
    // Preferences key of the kept client id (the plugin's own, not the
    // service layer's "mk_clientID").
    static constexpr const char* kClientIdKey = "DesktopPlugin_clientId";

    // With the values of the resource "Zelo/DesktopPlugin" and the default
    // presentation.
    explicit DesktopPlugin(const ServicePluginArgs& args);
    DesktopPlugin(const ServicePluginArgs& args, DesktopPluginDef def);
    DesktopPlugin(const ServicePluginArgs& args, DesktopPluginDef def,
                  const DesktopAdNetwork::PresenterFactory& presenters);
    ~DesktopPlugin() override;

    DesktopAdNetwork& network() { return *m_network; }
    // Whether a player is there to close the ads (false: headless and
    // automatic runs, whose full-screen ads close by themselves). Default false.
    static void SetPlayerPresent(bool present) { ms_playerPresent = present; }
    static bool PlayerPresent() { return ms_playerPresent; }
    // The presentation of plugins made without one: drawn over the game.
    static DesktopAdNetwork::PresenterFactory DrawnPresenters(const DesktopAdLook& look);

    void GetClientID() override;
    void GetInstallRefferer(int _storeType) override;
    void ChangeOrientation(int _screenOrientation) override;
    void AddNetworkInit(int _eAdNetworkType, const std::string& _appId) override;
    float BannerGetHeight() override;
    void AppQuit() override;
    std::unique_ptr<IPluginAdUnit> CreateBanner(EAdNetworkType::E network,
                                                IOnClientAdUnit* listener,
                                                EGravity gravity) override;
    std::unique_ptr<IPluginAdUnit> CreateInterstitial(EAdNetworkType::E network,
                                                      IOnClientAdUnit* listener) override;
    std::unique_ptr<IPluginAdUnit> CreateReward(EAdNetworkType::E network,
                                                IOnClientAdUnit* listener) override;

    // A random (version 4) UUID text from two random words.
    static std::string FormatUuid(std::uint64_t high, std::uint64_t low);

private:
    std::unique_ptr<IPluginAdUnit> MakeUnit(DesktopAdView::Kind kind, EAdNetworkType::E network,
                                            IOnClientAdUnit* listener, EGravity gravity);
    std::string KeptClientId();

    static bool ms_playerPresent;
    std::shared_ptr<DesktopAdNetwork> m_network;
};

}  // namespace service

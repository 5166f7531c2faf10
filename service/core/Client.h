#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EContentRating.h"
#include "service/core/IOnCenter.h"
#include "service/core/IServicePlugin.h"
#include "service/core/MainThreadRelay.h"

#include <functional>
#include <memory>
#include <string>

namespace service {

// The service plugin's client: owns the plugin object and is the listener it
// answers. Every answer arrives on the plugin's thread and is re-posted to
// the main thread, where it goes on to the center; nothing is touched on the
// plugin's thread. Main thread only (apart from the IOnCenter calls).
class Client final : public IOnCenter {
public:
    using PluginFactory = std::function<std::unique_ptr<IServicePlugin>(const ServicePluginArgs&)>;

    // The plugin a new client makes; empty: the desktop plugin. Kept until
    // the current engine shuts down (so one test's choice ends with it).
    static void SetPluginFactory(PluginFactory factory);

    // `center` hears the plugin's answers on the main thread.
    Client(IOnCenter* center, bool isTesting, EContentRating contentRating);
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The live client (the ad units make their plugin objects through it);
    // null when there is none.
    static Client* _this() { return mi_this; }

    void GetClientID();
    void GetInstallRefferer(int _storeType);
    void ChangeOrientation(int _screenOrientation);
    void AddNetworkInit(EAdNetworkType::E _eAdNetworkType, const std::string& _appId);
    // Pixels.
    float BannerGetHeight();
    void AppQuit();

    IServicePlugin& plugin() { return *m_plugin; }

    // IOnCenter, from the plugin's thread.
    void OnChangeOrientation(int _screenOrientation) override;
    void OnGetClientID(int _clientType, const std::string& _clientId,
                       const std::string& _operating_system_version,
                       const std::string& _bundle_code) override;
    void OnGetInstallRefferer(const std::string& _installRefferer) override;
    void OnCheckPermissionCamera(int _buttonResponse) override;
    void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

private:
    template <class F>
    void Forward(F call);

    static Client* mi_this;
    static PluginFactory ms_factory;

    IOnCenter* mi_center;
    MainThreadRelay m_relay;                   // declared before the plugin:
    std::unique_ptr<IServicePlugin> m_plugin;  // the plugin goes first
};

}  // namespace service

#pragma once

#include "service/core/Client.h"
#include "service/core/IServicePlugin.h"
#include "service/core/ScriptedAdUnit.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace service {

// What a scripted plugin and its units have been asked, in order.
struct ScriptedPluginRecord {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<ScriptedAdUnit*> units;  // live units, in creation order
    int nextUnitId = 1;
};

// The plugin for tests: records every call ("GetClientID()",
// "CreateBanner(_ADMOB,1) -> unit 1", "unit 1: Load(id-high,2)") and gives
// any answer on command, from a worker thread when asked. It never answers
// by itself.
class ScriptedPlugin final : public IServicePlugin {
public:
    explicit ScriptedPlugin(const ServicePluginArgs& args);
    ~ScriptedPlugin() override;

    // For Client::SetPluginFactory; the plugin made last is Last().
    static Client::PluginFactory Factory();
    static ScriptedPlugin* Last() { return ms_last; }

    const ServicePluginArgs& args() const { return m_args; }
    std::vector<std::string> Calls() const;
    void ClearCalls();
    // Live units, in creation order; null/empty when none.
    std::vector<ScriptedAdUnit*> Units() const;
    ScriptedAdUnit* LastUnit() const;

    void FireChangeOrientation(int orientation, FireOn on = FireOn::Caller);
    void FireGetClientID(int clientType, const std::string& clientId, const std::string& osVersion,
                         const std::string& bundleCode, FireOn on = FireOn::Caller);
    void FireGetInstallRefferer(const std::string& referrer, FireOn on = FireOn::Caller);
    void FireCheckPermissionCamera(int response, FireOn on = FireOn::Caller);
    void FireCrashReport(const std::string& details, const std::string& message,
                         FireOn on = FireOn::Caller);

    // BannerGetHeight's answer, and networks the plugin lacks (Create* then
    // answers null).
    float bannerHeight = 50;
    std::set<EAdNetworkType::E> missingNetworks;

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

private:
    void Record(const std::string& call);
    std::unique_ptr<IPluginAdUnit> MakeUnit(ScriptedAdUnit::Kind kind, const std::string& call,
                                            EAdNetworkType::E network, IOnClientAdUnit* listener);

    static ScriptedPlugin* ms_last;
    ServicePluginArgs m_args;
    std::shared_ptr<ScriptedPluginRecord> m_record = std::make_shared<ScriptedPluginRecord>();
};

}  // namespace service

/*
 * Plays the plugin's part in tests. Calls from the service code are written as text into a record
 * shared with the ad units, so plugin and unit calls form one ordered list. The Fire methods go
 * the other way: they call the listener from the construction arguments through RunScripted. The
 * Create methods share MakeUnit, which makes a unit or returns null for a network listed as
 * missing.
 */
#include "service/core/ScriptedPlugin.h"

#include "service/core/IOnCenter.h"

#include <utility>

namespace service {

ScriptedPlugin* ScriptedPlugin::ms_last = nullptr;

Client::PluginFactory ScriptedPlugin::Factory() {
    return [](const ServicePluginArgs& args) { return std::make_unique<ScriptedPlugin>(args); };
}

ScriptedPlugin::ScriptedPlugin(const ServicePluginArgs& args) : m_args(args) {
    ms_last = this;
}

ScriptedPlugin::~ScriptedPlugin() {
    // Compared first, because a newer plugin may have been made before this one goes, and the
    // pointer to it must survive.
    if (ms_last == this) ms_last = nullptr;
}

// Returns a copy made under the mutex, so the caller can walk it while further calls are recorded.
std::vector<std::string> ScriptedPlugin::Calls() const {
    std::lock_guard lock(m_record->mutex);
    return m_record->calls;
}

void ScriptedPlugin::ClearCalls() {
    std::lock_guard lock(m_record->mutex);
    m_record->calls.clear();
}

// The list is a copy, but its pointers are not owned: each is valid only until the unit's owner
// destroys it.
std::vector<ScriptedAdUnit*> ScriptedPlugin::Units() const {
    std::lock_guard lock(m_record->mutex);
    return m_record->units;
}

// Gives the newest unit still alive: with units 1 and 2 made and 2 destroyed, it is unit 1.
ScriptedAdUnit* ScriptedPlugin::LastUnit() const {
    std::lock_guard lock(m_record->mutex);
    return m_record->units.empty() ? nullptr : m_record->units.back();
}

void ScriptedPlugin::Record(const std::string& call) {
    std::lock_guard lock(m_record->mutex);
    m_record->calls.push_back(call);
}

// Like the other Fire methods, this goes through the listener without a null test, so the plugin
// must have been made with one.
void ScriptedPlugin::FireChangeOrientation(int orientation, FireOn on) {
    RunScripted(on, [this, orientation] { m_args.listener->OnChangeOrientation(orientation); });
}
void ScriptedPlugin::FireGetClientID(int clientType, const std::string& clientId,
                                     const std::string& osVersion, const std::string& bundleCode,
                                     FireOn on) {
    // References are enough because RunScripted returns only after the call has run, also on a
    // worker.
    RunScripted(on, [&, this] {
        m_args.listener->OnGetClientID(clientType, clientId, osVersion, bundleCode);
    });
}
void ScriptedPlugin::FireGetInstallRefferer(const std::string& referrer, FireOn on) {
    RunScripted(on, [&, this] { m_args.listener->OnGetInstallRefferer(referrer); });
}
void ScriptedPlugin::FireCheckPermissionCamera(int response, FireOn on) {
    RunScripted(on, [this, response] { m_args.listener->OnCheckPermissionCamera(response); });
}
void ScriptedPlugin::FireCrashReport(const std::string& details, const std::string& message,
                                     FireOn on) {
    RunScripted(on, [&, this] { m_args.listener->OnCrashReport(details, message); });
}

void ScriptedPlugin::GetClientID() {
    Record("GetClientID()");
}
void ScriptedPlugin::GetInstallRefferer(int _storeType) {
    Record("GetInstallRefferer(" + std::to_string(_storeType) + ")");
}
void ScriptedPlugin::ChangeOrientation(int _screenOrientation) {
    Record("ChangeOrientation(" + std::to_string(_screenOrientation) + ")");
}
void ScriptedPlugin::AddNetworkInit(int _eAdNetworkType, const std::string& _appId) {
    Record("AddNetworkInit(" + std::to_string(_eAdNetworkType) + "," + _appId + ")");
}
float ScriptedPlugin::BannerGetHeight() {
    Record("BannerGetHeight()");
    return bannerHeight;
}
void ScriptedPlugin::AppQuit() {
    Record("AppQuit()");
}

std::unique_ptr<IPluginAdUnit> ScriptedPlugin::MakeUnit(ScriptedAdUnit::Kind kind,
                                                        const std::string& call,
                                                        EAdNetworkType::E network,
                                                        IOnClientAdUnit* listener) {
    // A missing network is tested before construction, so the refused request uses up no unit
    // number and leaves just its line ending in "-> none".
    if (missingNetworks.count(network)) {
        Record(call + " -> none");
        return nullptr;
    }
    auto unit = std::make_unique<ScriptedAdUnit>(m_record, kind, network, listener);
    // Recorded after the unit is made, since its number belongs in the line, and after its
    // constructor has released the mutex that Record locks again.
    Record(call + " -> unit " + std::to_string(unit->id()));
    return unit;
}

std::unique_ptr<IPluginAdUnit> ScriptedPlugin::CreateBanner(EAdNetworkType::E network,
                                                            IOnClientAdUnit* listener,
                                                            EGravity gravity) {
    return MakeUnit(ScriptedAdUnit::Kind::Banner,
                    "CreateBanner(" + std::string(EAdNetworkType::GetMemberName(network)) + "," +
                        std::to_string(static_cast<int>(gravity)) + ")",
                    network, listener);
}

std::unique_ptr<IPluginAdUnit> ScriptedPlugin::CreateInterstitial(EAdNetworkType::E network,
                                                                  IOnClientAdUnit* listener) {
    return MakeUnit(
        ScriptedAdUnit::Kind::Interstitial,
        "CreateInterstitial(" + std::string(EAdNetworkType::GetMemberName(network)) + ")", network,
        listener);
}

std::unique_ptr<IPluginAdUnit> ScriptedPlugin::CreateReward(EAdNetworkType::E network,
                                                            IOnClientAdUnit* listener) {
    return MakeUnit(ScriptedAdUnit::Kind::Reward,
                    "CreateReward(" + std::string(EAdNetworkType::GetMemberName(network)) + ")",
                    network, listener);
}

}  // namespace service

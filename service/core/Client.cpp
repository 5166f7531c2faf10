/*
 * Requests go down to the plugin as direct calls; answers come back through the IOnCenter
 * overrides, which copy their arguments and give them to Forward as work for the relay. The
 * constructor picks the plugin once, from the installed factory or else from the settings, and
 * leaves m_plugin non-null, which is why the request methods call it unchecked. A factory must
 * therefore be set before the client is built; setting one later does not change a living client.
 */
#include "service/core/Client.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/core/NullPlugin.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/desktop/DesktopPlugin.h"

#include <utility>

namespace service {

Client* Client::mi_this = nullptr;
Client::PluginFactory Client::ms_factory;

void Client::SetPluginFactory(PluginFactory factory) {
    // The cleanup is registered only when the factory goes from empty to set, so replacing factory
    // A by factory B registers nothing more.
    const bool wasSet = static_cast<bool>(ms_factory);
    ms_factory = std::move(factory);
    if (ms_factory && !wasSet) ServiceLifetime::AtShutdown([] { ms_factory = nullptr; });
}

Client::Client(IOnCenter* center, bool isTesting, EContentRating contentRating)
    : mi_center(center) {
    // The plugin gets this client as its listener while the constructor still runs. The center
    // pointer and the relay are initialised by then, so an answer given during the plugin's
    // construction can already be posted.
    const ServicePluginArgs args{this, isTesting, contentRating};
    m_plugin = ms_factory ? ms_factory(args) : nullptr;
    if (!m_plugin) {
        // Only a factory that returned null is an error; having no factory is the ordinary way to
        // the settings below.
        if (ms_factory)
            eng::Log::Error("Client: the plugin factory made nothing; using the desktop plugin");
        eng::Engine* engine = eng::Engine::TryGet();
        DesktopPluginDef def = engine ? DesktopPluginDef::Load(*engine) : DesktopPluginDef{};
        if (def.plugin == DesktopPluginDef::kNullPlugin) {
            // Asked for by the settings file: a plugin that never answers.
            eng::Log::Warning("Client: the settings ask for the null plugin; it never answers");
            m_plugin = std::make_unique<NullPlugin>(args);
        } else {
            m_plugin = std::make_unique<DesktopPlugin>(args, std::move(def));
        }
    }
    // The first living client keeps the static pointer, and the destructor clears it only if it is
    // its own.
    if (!mi_this) mi_this = this;
}

Client::~Client() {
    // The plugin goes first, so no answer reaches a half-destroyed client.
    m_plugin.reset();
    if (mi_this == this) mi_this = nullptr;
}

void Client::GetClientID() {
    m_plugin->GetClientID();
}
void Client::GetInstallRefferer(int _storeType) {
    m_plugin->GetInstallRefferer(_storeType);
}
void Client::ChangeOrientation(int _screenOrientation) {
    m_plugin->ChangeOrientation(_screenOrientation);
}
void Client::AddNetworkInit(EAdNetworkType::E _eAdNetworkType, const std::string& _appId) {
    m_plugin->AddNetworkInit(EAdNetworkType::GetIndex(_eAdNetworkType), _appId);
}
float Client::BannerGetHeight() {
    return m_plugin->BannerGetHeight();
}
void Client::AppQuit() {
    m_plugin->AppQuit();
}

// Each answer is copied into the posted work: the plugin's strings may be
// gone by the time the main thread runs it.
template <class F>
void Client::Forward(F call) {
    m_relay.Post([this, call = std::move(call)] {
        // Tested when the work runs, not when it is posted; with a null center the answer is
        // dropped.
        if (mi_center) call(*mi_center);
    });
}

void Client::OnChangeOrientation(int _screenOrientation) {
    Forward([_screenOrientation](IOnCenter& c) { c.OnChangeOrientation(_screenOrientation); });
}

void Client::OnGetClientID(int _clientType, const std::string& _clientId,
                           const std::string& _operating_system_version,
                           const std::string& _bundle_code) {
    Forward([_clientType, id = _clientId, os = _operating_system_version, bundle = _bundle_code](
                IOnCenter& c) { c.OnGetClientID(_clientType, id, os, bundle); });
}

void Client::OnGetInstallRefferer(const std::string& _installRefferer) {
    Forward([referrer = _installRefferer](IOnCenter& c) { c.OnGetInstallRefferer(referrer); });
}

void Client::OnCheckPermissionCamera(int _buttonResponse) {
    Forward([_buttonResponse](IOnCenter& c) { c.OnCheckPermissionCamera(_buttonResponse); });
}

void Client::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
    Forward([details = _crashDetails, message = _messageError](IOnCenter& c) {
        c.OnCrashReport(details, message);
    });
}

}  // namespace service

/*
 * Presents the simulated ad network as a service plugin. The constructors delegate down to one
 * that creates the network and starts it; after that the plugin answers queries about the client
 * and the device, registers networks and hands out ad units. Answers to the plugin's listener go
 * through the network's AnswerCenter, with their values collected beforehand on the calling
 * thread. The units share the network with the plugin, so either side may be destroyed first.
 */
#include "service/core/desktop/DesktopPlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/core/IOnCenter.h"
#include "service/core/desktop/DesktopAdUnit.h"
#include "service/core/desktop/SpriteAdPresenter.h"

#include <cstdio>
#include <random>
#include <utility>

namespace service {

// Read by the network's Settle, and by the presenter factory at the moment it runs, so a change
// after construction does not reach a presenter already made.
bool DesktopPlugin::ms_playerPresent = false;

// The look is captured by copy, so the factory does not depend on the definition it came from.
DesktopAdNetwork::PresenterFactory DesktopPlugin::DrawnPresenters(const DesktopAdLook& look) {
    return [look](eng::GameObject* host) -> std::unique_ptr<IDesktopAdPresenter> {
        if (!host) return nullptr;  // the log stands in
        return std::make_unique<SpriteAdPresenter>(*host, look, ms_playerPresent);
    };
}

namespace {

// Without an engine there are no resources to read, and the built-in defaults are used.
DesktopPluginDef DefFromResources() {
    eng::Engine* engine = eng::Engine::TryGet();
    return engine ? DesktopPluginDef::Load(*engine) : DesktopPluginDef{};
}

}  // namespace

DesktopPlugin::DesktopPlugin(const ServicePluginArgs& args)
    : DesktopPlugin(args, DefFromResources()) {}

// def is passed on as a copy and not moved, because the order in which arguments are evaluated is
// not fixed and def.look is read beside it.
DesktopPlugin::DesktopPlugin(const ServicePluginArgs& args, DesktopPluginDef def)
    : DesktopPlugin(args, def, DrawnPresenters(def.look)) {}

DesktopPlugin::DesktopPlugin(const ServicePluginArgs& args, DesktopPluginDef def,
                             const DesktopAdNetwork::PresenterFactory& presenters)
    : m_network(std::make_shared<DesktopAdNetwork>(std::move(def), args)) {
    // Start comes after make_shared has finished, since it takes a weak pointer to the network.
    m_network->Start(presenters);
    eng::Log::Info(std::string("DesktopPlugin: started") + (args.isTesting ? " in test mode" : "") +
                   ", content rating " + std::to_string(static_cast<int>(args.contentRating)));
}

DesktopPlugin::~DesktopPlugin() {
    // The units may outlive us and keep the network; our listener goes now.
    m_network->CutCenter();
}

// Fixed bits replace four bits of high and two of low; the rest pass through. Two zero words give
// 00000000-0000-4000-8000-000000000000. The text is always 36 characters, which with the closing
// zero fills the buffer of 37.
std::string DesktopPlugin::FormatUuid(std::uint64_t high, std::uint64_t low) {
    high = (high & ~0xF000ull) | 0x4000ull;                       // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Makes an id when none is stored and returns the stored one afterwards. If saving fails, the new
// id is still returned. Without an engine the result is empty and nothing is written.
std::string DesktopPlugin::KeptClientId() {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return {};
    eng::Prefs& prefs = engine->prefs();
    std::string id = prefs.GetString(kClientIdKey, "");
    if (id.empty()) {
        std::random_device device;
        auto word = [&device] { return (static_cast<std::uint64_t>(device()) << 32) | device(); };
        id = FormatUuid(word(), word());
        prefs.SetString(kClientIdKey, id);
        if (!prefs.Save())
            eng::Log::Error("DesktopPlugin: GetClientID: the new id could not be saved");
    }
    // Reached with a stored id as well as a new one, so the log is told of it before the caller
    // can use it.
    eng::Log::AddSecret(id);
    return id;
}

void DesktopPlugin::GetClientID() {
    eng::Engine* engine = eng::Engine::TryGet();
    const std::string os = engine ? engine->platform().osVersion() : std::string();
    const int type = m_network->def().clientType;
    const std::string bundle = m_network->def().bundleCode;
    // The values are copied into the job, because it runs on the plugin thread and should not
    // reach for the engine or the preferences there.
    m_network->AnswerCenter([type, id = KeptClientId(), os, bundle](IOnCenter& c) {
        c.OnGetClientID(type, id, os, bundle);
    });
}

void DesktopPlugin::GetInstallRefferer(int /*_storeType*/) {
    m_network->AnswerCenter([referrer = m_network->def().installReferrer](IOnCenter& c) {
        c.OnGetInstallRefferer(referrer);
    });
}

void DesktopPlugin::ChangeOrientation(int /*_screenOrientation*/) {
    // A desktop window does not turn: the answer is the window's own.
    eng::Engine* engine = eng::Engine::TryGet();
    const int orientation = engine ? engine->screen().orientation : 0;
    m_network->AnswerCenter([orientation](IOnCenter& c) { c.OnChangeOrientation(orientation); });
}

// A network missing from the definition is logged and not registered. One that is listed but was
// not registered here can still have units, yet their Load fails as not initialised.
void DesktopPlugin::AddNetworkInit(int _eAdNetworkType, const std::string& /*_appId*/) {
    const EAdNetworkType::E network = EAdNetworkType::GetName(_eAdNetworkType);
    if (!m_network->HasNetwork(network)) {
        eng::Log::Error("DesktopPlugin: AddNetworkInit: no network " +
                        std::to_string(_eAdNetworkType));
        return;
    }
    m_network->InitNetwork(network);
    eng::Log::Info("DesktopPlugin: network " + std::string(EAdNetworkType::GetMemberName(network)) +
                   " initialised");
}

float DesktopPlugin::BannerGetHeight() {
    return m_network->BannerHeightPixels();
}

void DesktopPlugin::AppQuit() {
    eng::Log::Info("DesktopPlugin: AppQuit");
}

// Returns null for a network missing from the definition or for a null listener, and adds no unit
// in that case. Otherwise the returned object owns the unit's entry: destroying it removes the
// entry from the network.
std::unique_ptr<IPluginAdUnit> DesktopPlugin::MakeUnit(DesktopAdView::Kind kind,
                                                       EAdNetworkType::E network,
                                                       IOnClientAdUnit* listener,
                                                       EGravity gravity) {
    if (!m_network->HasNetwork(network) || !listener) return nullptr;
    const int id = m_network->AddUnit(kind, network, listener, gravity);
    return std::make_unique<DesktopAdUnit>(m_network, id);
}

std::unique_ptr<IPluginAdUnit> DesktopPlugin::CreateBanner(EAdNetworkType::E network,
                                                           IOnClientAdUnit* listener,
                                                           EGravity gravity) {
    return MakeUnit(DesktopAdView::Kind::Banner, network, listener, gravity);
}

std::unique_ptr<IPluginAdUnit> DesktopPlugin::CreateInterstitial(EAdNetworkType::E network,
                                                                 IOnClientAdUnit* listener) {
    // The gravity only fills the parameter, since ViewOf reads it for banners alone.
    return MakeUnit(DesktopAdView::Kind::Interstitial, network, listener, EGravity::BOTTOM);
}

std::unique_ptr<IPluginAdUnit> DesktopPlugin::CreateReward(EAdNetworkType::E network,
                                                           IOnClientAdUnit* listener) {
    return MakeUnit(DesktopAdView::Kind::Reward, network, listener, EGravity::BOTTOM);
}

}  // namespace service

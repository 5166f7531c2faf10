/*
 * Three Create calls share one routine that asks the live client's plugin for a unit and passes
 * this object as the listener. Calls then go down to m_unit directly, while its answers come back
 * through Forward, which posts them to the relay. When m_unit is empty, Load and Show post a
 * failure of their own through the same relay, and the remaining calls do nothing. A Create has to
 * come before the first Load for an ad to be possible.
 */
#include "service/core/ClientAdUnitType.h"

#include "engine/core/Log.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/core/Client.h"

#include <utility>

namespace service {

ClientAdUnitType::ClientAdUnitType(IOnClientAdUnit* adUnit) : mi_adUnit(adUnit) {}

ClientAdUnitType::~ClientAdUnitType() {
    // Cuts the plugin's link to us before our members go.
    m_unit.reset();
}

bool ClientAdUnitType::CreateBanner(EAdNetworkType::E network, EGravity gravity) {
    return Create(Kind::Banner, network, gravity);
}
bool ClientAdUnitType::CreateInterstitial(EAdNetworkType::E network) {
    // The gravity only fills the parameter here; Create passes it on for banners alone.
    return Create(Kind::Interstitial, network, EGravity::BOTTOM);
}
bool ClientAdUnitType::CreateReward(EAdNetworkType::E network) {
    return Create(Kind::Reward, network, EGravity::BOTTOM);
}

bool ClientAdUnitType::Create(Kind kind, EAdNetworkType::E network, EGravity gravity) {
    // Stored before anything can fail, so that a later Load without a unit can name the network in
    // its failure message.
    me_network = network;
    // The old unit goes before the new one is requested. If the request then fails, created()
    // gives false instead of reporting a unit of the previous network.
    m_unit.reset();
    Client* client = Client::_this();
    if (!client) {
        eng::Log::Error("ClientAdUnitType: Create: no plugin client");
        return false;
    }
    IServicePlugin& plugin = client->plugin();
    switch (kind) {
        case Kind::Banner:
            m_unit = plugin.CreateBanner(network, this, gravity);
            break;
        case Kind::Interstitial:
            m_unit = plugin.CreateInterstitial(network, this);
            break;
        case Kind::Reward:
            m_unit = plugin.CreateReward(network, this);
            break;
    }
    if (!m_unit) {
        eng::Log::Error("ClientAdUnitType: Create: the plugin has no ad unit for " +
                        std::string(EAdNetworkType::GetMemberName(network)));
    }
    return created();
}

void ClientAdUnitType::SetGravity(EGravity gravity) {
    if (m_unit) m_unit->SetGravity(static_cast<int>(gravity));
}

void ClientAdUnitType::Load(const std::string& _adUnitId, int _adUnitPrice) {
    if (m_unit) return m_unit->Load(_adUnitId, _adUnitPrice);
    // Answered later, like any plugin answer, so the caller sees one order.
    const std::string why =
        "no ad unit for " + std::string(EAdNetworkType::GetMemberName(me_network));
    // The text is captured by value because it is a local that is gone when the posted work runs.
    m_relay.Post([this, why] {
        if (mi_adUnit) mi_adUnit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED, why);
    });
}

void ClientAdUnitType::Load(EAdNetworkType::E, const RuleCrossData*, int) {
    // Answered this way even when a unit exists; the arguments are not looked at and m_unit is
    // left as it was.
    m_relay.Post([this] {
        if (mi_adUnit)
            mi_adUnit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_CODE_INVALID_REQUEST,
                                      "a plugin unit loads by ad unit id");
    });
}

void ClientAdUnitType::Show() {
    if (m_unit) return m_unit->Show();
    // A failed show has no callback of its own: it arrives through OnFailedToLoad, and the error
    // code tells it from a failed load.
    m_relay.Post([this] {
        if (mi_adUnit)
            mi_adUnit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "no ad unit");
    });
}

void ClientAdUnitType::Hide() {
    if (m_unit) m_unit->Hide();
}

void ClientAdUnitType::Destroy() {
    // The unit object is kept, so created() stays true and the same unit can be loaded again.
    if (m_unit) m_unit->Destroy();
}

template <class F>
void ClientAdUnitType::Forward(F call) {
    m_relay.Post([this, call = std::move(call)] {
        if (mi_adUnit) call(*mi_adUnit);
    });
}

void ClientAdUnitType::OnLoaded() {
    Forward([](IOnClientAdUnit& u) { u.OnLoaded(); });
}
void ClientAdUnitType::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
    Forward([_errorCode, message = _errorMessage](IOnClientAdUnit& u) {
        u.OnFailedToLoad(_errorCode, message);
    });
}
void ClientAdUnitType::OnShowing() {
    Forward([](IOnClientAdUnit& u) { u.OnShowing(); });
}
void ClientAdUnitType::OnClicked() {
    Forward([](IOnClientAdUnit& u) { u.OnClicked(); });
}
void ClientAdUnitType::OnClosed() {
    Forward([](IOnClientAdUnit& u) { u.OnClosed(); });
}
void ClientAdUnitType::OnDestroy() {
    Forward([](IOnClientAdUnit& u) { u.OnDestroy(); });
}
void ClientAdUnitType::OnRewarded() {
    Forward([](IOnClientAdUnit& u) { u.OnRewarded(); });
}

}  // namespace service

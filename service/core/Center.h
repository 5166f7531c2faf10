#pragma once

#include "engine/core/Sequence.h"
#include "service/ads/EAdNetworkType.h"
#include "service/ads/EContentRating.h"
#include "service/core/Client.h"
#include "service/core/EStoreType.h"
#include "service/core/ICenter.h"
#include "service/core/IOnCenter.h"

#include <memory>
#include <string>

namespace eng {
class Behaviour;
}

namespace service {

class IServiceUi;

struct CenterDef {
    // Where the quit sequence runs (the service center).
    eng::Behaviour* sequenceHost = nullptr;
    // Hears the plugin's orientation answers; may be null.
    IServiceUi* serviceUi = nullptr;
    bool isTesting = false;
    EContentRating contentRating = EContentRating::_CHILDREN;
    EStoreType storeType = EStoreType::_GOOGLE_PLAY;
};

// The platform center, between the service center and the plugin client: it
// owns the client, turns the plugin's answers into service-layer actions and
// chooses which ad networks to initialise. The client re-posts every answer
// to the main thread with its arguments copied, so IOnCenter runs there.
class Center final : public ICenter, public IOnCenter {
public:
    // The session report at quit is waited for at most this long.
    static constexpr int kQuitReportMs = 2000;

    // Makes the single instance once (with its plugin client); it ends with
    // the engine.
    static void Create(const CenterDef& def);
    static ICenter* _this() { return mi_this; }
    static Center* Instance() { return mi_this; }

    void GetClientID();
    // Only on the first start of this install.
    void GetInstallRefferer();
    // The first scenario request: the init request for every used ad type.
    void Starting();
    void AddNetworkInit(EAdNetworkType::E _eAdNetworkType);

    void ChangeOrientation(int _screenOrientation) override;
    float BannerGetHeight() override;
    // Stops the timer and every sequence of the service layer, reports the
    // session time and quits once the report is answered (or after about
    // kQuitReportMs).
    void AppQuit() override;

    void OnChangeOrientation(int _screenOrientation) override;
    void OnGetClientID(int _clientType, const std::string& _clientId,
                       const std::string& _operating_system_version,
                       const std::string& _bundle_code) override;
    void OnGetInstallRefferer(const std::string& _installRefferer) override;
    void OnCheckPermissionCamera(int _buttonResponse) override;
    void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

    Client& client() { return *mi_clientAds; }
    bool quitting() const { return m_isQuitting; }

    // Pure: "0,1,2" for the used ad types, in that order; "" for none.
    static std::string AdTypeList(bool banner, bool interstitial, bool reward);
    // Pure: whether a network is initialised on this store, by the table of
    // the start-up.
    static bool IsNetworkForStore(EAdNetworkType::E network, EStoreType store);

private:
    explicit Center(const CenterDef& def);

    static Center* mi_this;

    CenterDef m_def;
    std::unique_ptr<Client> mi_clientAds;
    bool m_isClientAnswered = false;
    bool m_isQuitting = false;
};

}  // namespace service

/*
 * Leads the service through start-up and quit, and passes calls and answers between the ad client
 * and the other services. GetClientID begins start-up; its answer in OnGetClientID fills the
 * device data, then Starting requests the ad rules for Orvant and GetInstallRefferer asks the
 * client where the install came from. AppQuit stops the timing, sends a last session report, tells
 * the client, and leaves a sequence to wait for the report before quitting. Start-up and quit are
 * guarded by flags, so a repeat does nothing.
 */
#include "service/core/Center.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/ads/AdUnitsData.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/Orvant.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/DevInfo.h"
#include "service/core/IServiceUi.h"
#include "service/core/Platform.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"

#include <charconv>
#include <chrono>

namespace service {

Center* Center::mi_this = nullptr;

namespace {

// The quit waits for the session report on the wall clock: the exchange runs
// in real time whatever the frames do. A little more than the report's own
// time-out, so the transfer ends first.
constexpr auto kQuitWaitLimit = std::chrono::milliseconds(Center::kQuitReportMs + 500);

void QuitNow() {
    eng::Log::Info("Center: AppQuit: quitting");
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        engine->platform().Quit();
        engine->RequestQuit();
    }
}

// The handle is taken by value, so the coroutine keeps its own copy after AppQuit has returned.
// The wait ends as soon as the report does, and a handle that is not running leads straight to the
// quit.
eng::Sequence IEQuit(eng::SequenceHandle report) {
    const auto until = std::chrono::steady_clock::now() + kQuitWaitLimit;
    while (report.IsRunning() && std::chrono::steady_clock::now() < until)
        co_await eng::WaitFrame{};
    QuitNow();
}

}  // namespace

void Center::Create(const CenterDef& def) {
    if (mi_this) return;
    auto* center = new Center(def);
    mi_this = center;
    ServiceLifetime::AtShutdown([center] {
        // Cleared before the delete, so a lookup through mi_this during destruction finds null and
        // not a half-destroyed center.
        if (mi_this == center) mi_this = nullptr;
        delete center;
    });
}

Center::Center(const CenterDef& def)
    : m_def(def), mi_clientAds(std::make_unique<Client>(this, def.isTesting, def.contentRating)) {}

void Center::GetClientID() {
    mi_clientAds->GetClientID();
}

void Center::GetInstallRefferer() {
    IdbLocal* store = dbLocal::_this();
    // Without a store there is no telling whether this is the first start, so nothing is asked.
    if (!store || !store->_firstStart()) return;
    IDevInfo* dev = DevInfo::_this();
    const std::string text = dev ? dev->_STORE_TYPE() : std::string("0");
    int storeType = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), storeType);
    // from_chars stops at the first character that is no digit: "12a" gives 12 with `end` short of
    // the text, so the second test rejects it and the reset below drops the 12. Empty text fails
    // the first test.
    if (ec != std::errc() || end != text.data() + text.size()) {
        eng::Log::Error("Center: GetInstallRefferer: ERROR : store type \"" + text +
                        "\" is no number; 0 is asked");
        storeType = 0;
    }
    mi_clientAds->GetInstallRefferer(storeType);
}

std::string Center::AdTypeList(bool banner, bool interstitial, bool reward) {
    std::string list;
    if (banner) list += "0,";
    if (interstitial) list += "1,";
    if (reward) list += "2,";
    // Drops the trailing comma: banner and reward build "0,2," and return "0,2". With no type in
    // use the list is empty, and pop_back on an empty string would be undefined.
    if (!list.empty()) list.pop_back();
    return list;
}

void Center::Starting() {
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    const std::string list =
        ads ? AdTypeList(ads->_bannerIsUse(), ads->_interstitialIsUse(), ads->_rewardIsUse())
            : std::string();
    INetRequest* net = NetRequest::_this();
    if (!net) {
        // Nothing can be asked: start-up still ends, with no rules.
        eng::Log::Error("Center: Starting: ERROR : no request builder; no scenario request");
        if (Orvant* orvant = Orvant::_this()) orvant->OnInit(EAdUnitType::_SELECT, "");
        return;
    }
    net->OrvantInit(
        [](const std::string& text, const std::any& extra) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // an unexpected extra falls back to _SELECT. Orvant is looked up when the reply
            // arrives, since it may have gone by then.
            const EAdUnitType::E* type = std::any_cast<EAdUnitType::E>(&extra);
            if (Orvant* orvant = Orvant::_this()) {
                orvant->OnInit(type ? *type : EAdUnitType::_SELECT, text);
            }
        },
        EAdUnitType::_SELECT, list, true);
}

// Networks without a case are refused, so adding one takes a case here and another in
// AddNetworkInit for its app id.
bool Center::IsNetworkForStore(EAdNetworkType::E network, EStoreType store) {
    switch (network) {
        case EAdNetworkType::_ADMOB:
            return store == EStoreType::_GOOGLE_PLAY || store == EStoreType::_APPLE ||
                   store == EStoreType::_AMAZON;
        case EAdNetworkType::_FACEBOOK:
        case EAdNetworkType::_PALLAS_ADS:
        case EAdNetworkType::_APPLOVIN:
        case EAdNetworkType::_IRON_SOURCE:
            return true;
        case EAdNetworkType::_HUADS:
            return store == EStoreType::_HUAWEI;
        default:
            return false;
    }
}

void Center::AddNetworkInit(EAdNetworkType::E _eAdNetworkType) {
    if (!IsNetworkForStore(_eAdNetworkType, m_def.storeType)) return;
    const AdUnitsData* ids = Platform::GetAdUnitsData();
    // Stays empty when the ids are missing; the network is still passed to the client with that
    // empty id.
    std::string appId;
    if (ids) {
        switch (_eAdNetworkType) {
            case EAdNetworkType::_ADMOB:
                appId = ids->GetAdmob().GetAppId();
                break;
            case EAdNetworkType::_FACEBOOK:
                appId = ids->GetFacebook().GetAppId();
                break;
            case EAdNetworkType::_PALLAS_ADS:
                appId = ids->GetPallasAds().GetAppId();
                break;
            case EAdNetworkType::_HUADS:
                // This id set comes as a pointer and may be null, in which case the app id stays
                // empty.
                if (const IAdUnitsData* huawei = ids->GetHuAds()) appId = huawei->GetAppId();
                break;
            case EAdNetworkType::_APPLOVIN:
                appId = ids->GetAppLovin().GetAppId();
                break;
            case EAdNetworkType::_IRON_SOURCE:
                appId = ids->GetIronSource().GetAppId();
                break;
            default:
                break;
        }
    } else {
        eng::Log::Error("Center: AddNetworkInit: no ad unit ids on the center; empty app id");
    }
    mi_clientAds->AddNetworkInit(_eAdNetworkType, appId);
}

void Center::ChangeOrientation(int _screenOrientation) {
    mi_clientAds->ChangeOrientation(_screenOrientation);
}

float Center::BannerGetHeight() {
    eng::Engine* engine = eng::Engine::TryGet();
    const int screenHeight = engine ? engine->screen().height : 0;
    // Headless and minimised windows have no height to share.
    if (screenHeight <= 0) return 0;
    // The result is a share of the screen height: a banner of 120 on a screen of 2400 gives 0.05.
    // The cast makes this a floating-point division.
    return mi_clientAds->BannerGetHeight() / static_cast<float>(screenHeight);
}

void Center::AppQuit() {
    // A second pass would stop the host's sequences, and with them the quit wait already running,
    // so the quit might not complete.
    if (m_isQuitting) return;
    m_isQuitting = true;
    int activeSeconds = 0;
    if (ThreadTimer* timer = ThreadTimer::_this()) {
        // Has to come before the quit wait is started below, because it ends every sequence on the
        // host.
        timer->Stop();
        // Adding 0 reads the total without changing it.
        activeSeconds = timer->GetActiveTimeInSecond(0);
    } else if (m_def.sequenceHost) {
        m_def.sequenceHost->StopAllSequences();
    }
    // Stays a default handle when there is no request builder, so IEQuit has nothing to wait for.
    eng::SequenceHandle report;
    if (NetRequest* net = NetRequest::Instance()) {
        net->SendSessionTimeWithin(activeSeconds, kQuitReportMs);
        report = net->SessionSend();
    }
    mi_clientAds->AppQuit();
    eng::SequenceHandle wait;
    if (m_def.sequenceHost) wait = m_def.sequenceHost->StartSequence(IEQuit(report), "Center.Quit");
    // Covers a missing host as well as a sequence that did not start; otherwise nothing would be
    // left to finish the quit.
    if (!wait) QuitNow();
}

void Center::OnChangeOrientation(int _screenOrientation) {
    if (m_def.serviceUi) m_def.serviceUi->ChangeOrientation(_screenOrientation);
}

void Center::OnGetClientID(int _clientType, const std::string& _clientId,
                           const std::string& _operating_system_version,
                           const std::string& _bundle_code) {
    // Start-up runs once; a second answer only completes nothing.
    if (m_isClientAnswered) {
        eng::Log::Warning("Center: OnGetClientID: a second answer is ignored");
        return;
    }
    // Set before the work below, so an answer that arrives during it is ignored too.
    m_isClientAnswered = true;
    if (IDevInfoW* dev = DevInfo::_thisW()) {
        dev->OnCreate(_clientType, _clientId, _operating_system_version, _bundle_code);
    } else {
        eng::Log::Error("Center: OnGetClientID: no device data");
    }
    // Follows OnCreate so that the device data is in place for the rules request and for the store
    // type that GetInstallRefferer reads.
    Starting();
    GetInstallRefferer();
}

void Center::OnGetInstallRefferer(const std::string& _installRefferer) {
    // With no request builder the answer is dropped; start-up does not wait for it.
    if (INetRequest* net = NetRequest::_this()) net->OnInstallRefferer(_installRefferer);
}

void Center::OnCheckPermissionCamera(int /*_buttonResponse*/) {}

void Center::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
    if (INetRequest* net = NetRequest::_this()) net->SendCrashReport(_crashDetails, _messageError);
}

}  // namespace service

/*
 * Builds the service center from its template, starts the service objects in a fixed order, and
 * then answers the game's calls by passing them on to those objects. CreateFromTemplate makes the
 * object and hands over to Init; OnOrvantInitFirst later ends the start-up and tells the caller.
 * Between the two, m_isStarted is false and the caller's callback waits in mDL_onZeloResult.
 * Afterwards settings and dialogs go to the service UI, events to the request pipeline, and links
 * through OpenUrl, which checks them first.
 */
#include "service/core/ZeloCenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/Orvant.h"
#include "service/ads/ScenarioBanner.h"
#include "service/ads/ScenarioInterstitial.h"
#include "service/ads/ScenarioReward.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/Center.h"
#include "service/core/DevInfo.h"
#include "service/core/IServiceUi.h"
#include "service/core/Platform.h"
#include "service/core/UrlCheck.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"
#include "service/net/NetSettings.h"

namespace service {

namespace {

constexpr eng::Vec3 kCenterPosition = {0, 10, 0};
constexpr int kStartedFrameRate = 60;

}  // namespace

void ZeloCenter::Fields(eng::FieldSet<ZeloCenter>& f) {
    f.Add("m_eventsUID", &ZeloCenter::m_eventsUID)
        .Add("m_developerName", &ZeloCenter::m_developerName)
        .Add("m_urlYourSite", &ZeloCenter::m_urlYourSite);
}

void ZeloCenter::CreateFromTemplate(DL_OnZeloResult _onZeloResult) {
    eng::Engine& engine = eng::Engine::Get();
    eng::GameObject* object = engine.Instantiate(kResource, kCenterPosition);
    ZeloCenter* center = object ? object->GetComponent<ZeloCenter>() : nullptr;
    if (!center) {
        eng::Log::Error("ERROR.. 001");
        // The object exists but carries no center, so it is removed rather than left behind in the
        // scene.
        if (object) engine.Destroy(object);
        return;
    }
    center->Init(std::move(_onZeloResult));
}

// The order of the steps matters. The ads settings of step 5 feed steps 7, 8 and 9, and the
// service UI found in step 9 is handed to Center before step 10 initialises it.
void ZeloCenter::Init(DL_OnZeloResult _onZeloResult) {
    eng::Engine& e = engine();
    // 1. Lives for the run; the screen never sleeps.
    gameObject().SetPersistent(true);
    e.screen().neverSleep = true;
    // 2. The single instance and the start-up callback; we are the host.
    if (!mi_this) mi_this = this;
    mDL_onZeloResult = std::move(_onZeloResult);
    // 3. The local store (first run: its defaults).
    dbLocal::Create();
    // 4. The scenario manager, whose first update ends the start-up.
    Orvant::Create([alive = std::weak_ptr<int>(m_alive)] {
        // The token expires in OnRemove, so a first update that comes late does not reach a
        // removed center. Instance() is tested as well, because mi_this may by then hold a
        // different kind of center.
        if (!alive.expired() && Instance()) Instance()->OnOrvantInitFirst();
    });
    // 5. The ads settings of this object.
    DizoRiz* ads = gameObject().GetComponent<DizoRiz>();
    if (!ads) {
        eng::Log::Error("ZeloCenter: Init: ERROR : no DizoRiz on " + gameObject().Path() +
                        "; no ads are used");
        // A component with its default values stands in, so the steps below can read the settings
        // without a null test.
        ads = gameObject().AddComponent<DizoRiz>();
    }
    ads->Init();
    // 6. The session timer; it runs from the end of the start-up.
    ThreadTimer::Create(this);
    // 7. The request pipeline, signed in with the ads settings' account.
    NetRequestDef net;
    net.sequenceHost = this;
    net.settings = NetSettings::Load(e.resources(), ads->_dizoRizAccountId(), ads->_dizoRizToken());
    net.isTesting = ads->_isTesting();
    net.contentRating = ads->_eContentRating();
    NetRequest::Create(std::move(net));
    // 8. The device data with the store's package name.
    DevInfo::Create(ads->GetPackageName(e.platform().appIdentifier()), ads->_eStoreType());
    // 9. The platform center and its plugin client.
    mi_serviceUi = gameObject().GetComponentInChildren<IServiceUi>(true);
    // mi_serviceUi may be null here and is passed on as it is; step 10 logs its absence.
    CenterDef center;
    center.sequenceHost = this;
    center.serviceUi = mi_serviceUi;
    center.isTesting = ads->_isTesting();
    center.contentRating = ads->_eContentRating();
    center.storeType = ads->_eStoreType();
    Center::Create(center);
    // 10. The service UI: the layout registry on a child, which initialises
    // the service fader and the localisation.
    if (mi_serviceUi) {
        mi_serviceUi->Init();
    } else {
        eng::Log::Error("ZeloCenter: Init: ERROR : no service UI under " + gameObject().Path());
    }
    // 11. The client identity; the plugin answers later.
    if (Center* c = Center::Instance()) c->GetClientID();
}

// Takes effect once: the flag is set before any work, so a second call returns without creating
// scenarios or answering again.
void ZeloCenter::OnOrvantInitFirst() {
    if (m_isStarted) return;
    m_isStarted = true;
    engine().clock().SetTargetFrameRate(kStartedFrameRate);
    // The ad scenarios, each when its ad type is used; the scenario manager
    // hands them their rules when this returns.
    if (const IDizoRizGet* ads = DizoRiz::_thisGet()) {
        if (ads->_bannerIsUse()) ScenarioBanner::Create(this);
        if (ads->_interstitialIsUse()) ScenarioInterstitial::Create(this);
        if (ads->_rewardIsUse()) ScenarioReward::Create(this);
    }
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->Init();
    // Events stay off until this request answers true. With an empty m_eventsUID nothing is asked,
    // and the start-up leaves m_isEventsActive as it was.
    if (!m_eventsUID.empty()) {
        if (INetRequest* net = NetRequest::_this()) {
            net->SetEventsUID(
                [alive = std::weak_ptr<int>(m_alive)](bool _isStatus) {
                    if (!alive.expired() && Instance()) Instance()->m_isEventsActive = _isStatus;
                },
                m_eventsUID);
        }
    }
    eng::Log::Info("ZeloCenter: the service layer has started");
    if (mDL_onZeloResult) {
        // Moved out and cleared before the call, so the callback runs at most once and may call
        // back into the center. The explicit nullptr is needed because a moved-from std::function
        // is not guaranteed to be empty.
        DL_OnZeloResult done = std::move(mDL_onZeloResult);
        mDL_onZeloResult = nullptr;
        done(EZeloResult::_INSTA);
    }
}

// Expires the token held by pending callbacks, then gives up the instance only if it is this
// object; a center set by SetThis stays. Once mi_this is null, Create can build a new center.
void ZeloCenter::OnRemove() {
    m_alive.reset();
    if (mi_this == this) mi_this = nullptr;
}

void ZeloCenter::OnPause(bool paused) {
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->OnAppPause(paused);
}

// The stored number is inverted: 0 is on. A missing key is written as 0, so a first read gives
// true, while the 1 written by SetMusic(false) or SetSound(false) reads back as false.
bool ZeloCenter::GetSwitch(const char* key) {
    eng::Prefs& prefs = engine().prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    return prefs.GetInt(key, 0) == 0;
}

bool ZeloCenter::GetMusic() {
    return GetSwitch(mk_music);
}

bool ZeloCenter::GetSound() {
    return GetSwitch(mk_sound);
}

void ZeloCenter::SetMusic(bool _status) {
    engine().prefs().SetInt(mk_music, _status ? 0 : 1);
}

void ZeloCenter::SetSound(bool _status) {
    engine().prefs().SetInt(mk_sound, _status ? 0 : 1);
}

int ZeloCenter::GetLanguage() {
    if (mi_serviceUi) return mi_serviceUi->GetLanguage();
    eng::Log::Error("ZeloCenter: GetLanguage: ERROR : no service UI; 0");
    return 0;
}

void ZeloCenter::LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                                  DL_OnZeloDone _onZeloFinish) {
    if (mi_serviceUi) {
        mi_serviceUi->LoadScenaSetting(std::move(_onZeloSettingClosed), std::move(_onZeloFinish));
        return;
    }
    // Never leave the caller waiting on a screen that cannot come.
    eng::Log::Error("ZeloCenter: LoadScenaSetting: ERROR : no service UI; closed at once");
    // The callbacks run before LoadScenaSetting returns: closed with false, closed with true, then
    // finish. Empty ones are skipped.
    if (_onZeloSettingClosed) _onZeloSettingClosed(false);
    if (_onZeloSettingClosed) _onZeloSettingClosed(true);
    if (_onZeloFinish) _onZeloFinish();
}

// Without device data, which Init creates in step 8, the callback is not called at all. The store
// type is passed twice, as the device data's string and as the ads settings' enum, the latter
// falling back to Google Play.
void ZeloCenter::GetData(DL_OnGetData _onGetData) {
    IDevInfo* dev = DevInfo::_this();
    if (!_onGetData || !dev) return;
    DizoRiz* ads = DizoRiz::Instance();
    _onGetData(dev->_CLIENT_ID(), dev->_CLIENT_TYPE(), dev->_STORE_TYPE(),
               dev->_OPERATING_SYSTEM_VERSION(), dev->_PACKAGE_NAME(), dev->_BUNDLE_CODE(),
               dev->_DEVICE_LANGUAGE(), ads ? ads->_eStoreType() : EStoreType::_GOOGLE_PLAY);
}

void ZeloCenter::ChangeOrientation(int _screenOrientation) {
    if (ICenter* center = Center::_this()) center->ChangeOrientation(_screenOrientation);
}

void ZeloCenter::AddEvents(const std::string& _name, const std::string& _subName,
                           const std::string& _extra, float _value) {
    // Events that arrive before the switch is on are dropped, not queued.
    if (!m_isEventsActive) return;
    if (INetRequest* net = NetRequest::_this()) net->AddEvents(_name, _subName, _extra, _value);
}

void ZeloCenter::AppQuit() {
    if (ICenter* center = Center::_this()) {
        center->AppQuit();
        return;
    }
    // With no platform center to do it, both the platform and the engine are told to quit here.
    engine().platform().Quit();
    engine().RequestQuit();
}

// False with no service UI also means that the callback will not be called.
bool ZeloCenter::RateApp(DL_OnButtonResponce _onButtonResponce) {
    if (mi_serviceUi) return mi_serviceUi->RateApp(std::move(_onButtonResponce));
    eng::Log::Error("ZeloCenter: RateApp: ERROR : no service UI");
    return false;
}

// No outcome is reported back to the caller, only logged, with `what` naming the action. An empty
// URL counts as a store that has no such page and is logged as information, not as an error.
void ZeloCenter::OpenUrl(const std::string& url, std::string_view what) {
    if (url.empty()) {
        eng::Log::Info("ZeloCenter: " + std::string(what) + ": no page for this store");
        return;
    }
    if (!UrlCheck::IsStoreOrWebUrl(url)) {
        eng::Log::Error("ZeloCenter: " + std::string(what) +
                        ": ERROR : not a store or web URL: " + url);
        return;
    }
    if (!engine().platform().OpenUrl(url))
        eng::Log::Error("ZeloCenter: " + std::string(what) + ": the system did not open " + url);
}

void ZeloCenter::RateAppGotoMarket() {
    OpenUrl(Platform::GetPathRateApp(), "RateAppGotoMarket");
}

void ZeloCenter::OpenSite() {
    eng::Log::Error("Click: OpenSite");
    if (!UrlCheck::IsWebUrl(m_urlYourSite)) {
        eng::Log::Error("ZeloCenter: OpenSite: ERROR : the site base is not a web URL");
        return;
    }
    OpenUrl(Platform::GetUrlSite(m_urlYourSite), "OpenSite");
}

void ZeloCenter::MoreGames() {
    OpenUrl(Platform::GetUrlMoreGames(m_developerName), "MoreGames");
}

void ZeloCenter::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
    if (mi_serviceUi) {
        mi_serviceUi->AppQuitTry(std::move(_onButtonResponce));
        return;
    }
    // Without a dialog a tap on quit never ends a child's game.
    eng::Log::Error("ZeloCenter: AppQuitTry: ERROR : no service UI; answering later");
    // The answer comes before AppQuitTry returns, so the caller is not left waiting for a dialog.
    if (_onButtonResponce) _onButtonResponce(EButtonResponse::_LAITER);
}

}  // namespace service

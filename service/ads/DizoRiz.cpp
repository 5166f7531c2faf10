/*
 * Stores the app's ads settings and passes ad requests on to the scenario for their type. Init
 * must run before the static accessors return this object. Requests test the type's use switch
 * first and then fetch the scenario anew, so one created later is picked up without registration.
 * The banner setters write their field before notifying a layout or scenario, so the setting is
 * kept even when nobody is there to receive it. Requests refused here answer through their
 * callbacks before the call returns.
 */
#include "service/ads/DizoRiz.h"

#include "engine/core/Engine.h"
#include "service/ads/AdLayouts.h"
#include "service/ads/ScenarioBanner.h"
#include "service/ads/ScenarioInterstitial.h"
#include "service/ads/ScenarioReward.h"
#include "service/core/Center.h"

namespace service {

namespace {
// A store package name this short is a placeholder, not a name.
constexpr std::size_t kShortestPackageName = 6;
}  // namespace

// The strings are the keys the values are bound under, so they must stay as spelled,
// "m_backgroungColor" included, even if a member is renamed.
void DizoRiz::Fields(eng::FieldSet<DizoRiz>& f) {
    f.Add("m_isTesting", &DizoRiz::m_isTesting)
        .Add("m_dizoRizAccountId", &DizoRiz::m_dizoRizAccountId)
        .Add("m_dizoRizToken", &DizoRiz::m_dizoRizToken)
        .Add("me_contentRating", &DizoRiz::me_contentRating)
        .Add("me_adClickGate", &DizoRiz::me_adClickGate)
        .Add("me_storeType", &DizoRiz::me_storeType)
        .Add("m_GooglePlay_PackageName", &DizoRiz::m_GooglePlay_PackageName)
        .Add("m_Huawei_AppID", &DizoRiz::m_Huawei_AppID)
        .Add("m_Apple_AppID", &DizoRiz::m_Apple_AppID)
        .Add("m_Amazon_PackageName", &DizoRiz::m_Amazon_PackageName)
        .Add("m_isCrossPromotion", &DizoRiz::m_isCrossPromotion)
        .Add("m_isZeloAdvertising", &DizoRiz::m_isZeloAdvertising)
        .Add("m_isExchange", &DizoRiz::m_isExchange)
        .Add("m_isAdmob", &DizoRiz::m_isAdmob)
        .Add("m_isFacebook", &DizoRiz::m_isFacebook)
        .Add("m_isPallasAds", &DizoRiz::m_isPallasAds)
        .Add("m_isHuAds", &DizoRiz::m_isHuAds)
        .Add("m_isAppLovin", &DizoRiz::m_isAppLovin)
        .Add("m_isIronSource", &DizoRiz::m_isIronSource)
        .Add("m_bannerIsUse", &DizoRiz::m_bannerIsUse)
        .Add("m_isBackground", &DizoRiz::m_isBackground)
        .Add("m_backgroungColor", &DizoRiz::m_backgroungColor)
        .Add("me_bannerGravity", &DizoRiz::me_bannerGravity)
        .Add("m_interstitialIsUse", &DizoRiz::m_interstitialIsUse)
        .Add("m_interstitialPeriodShow", &DizoRiz::m_interstitialPeriodShow)
        .Add("m_rewardIsUse", &DizoRiz::m_rewardIsUse);
}

// Points all three accessors at this object; a later Init on another object takes them over.
void DizoRiz::Init() {
    mi_thisGet = this;
    mi_instance = this;
    IDizoRiz::SetThis(this);
}

// Pointers are cleared only while they still name this object, so removing an old one cannot
// disconnect a newer one that has run Init. One test covers two pointers because Init sets them
// together.
void DizoRiz::OnRemove() {
    if (mi_instance == this) {
        mi_instance = nullptr;
        mi_thisGet = nullptr;
    }
    if (IDizoRiz::_this() == this) IDizoRiz::SetThis(nullptr);
}

// Only the Google Play and Amazon names have the length test: five characters give appIdentifier,
// six are used as they are. The Huawei and Apple ids are returned unchecked, even when empty.
std::string DizoRiz::PackageNameFor(EStoreType store, const std::string& googlePlay,
                                    const std::string& huawei, const std::string& apple,
                                    const std::string& amazon, const std::string& appIdentifier) {
    switch (store) {
        case EStoreType::_GOOGLE_PLAY:
            return googlePlay.size() >= kShortestPackageName ? googlePlay : appIdentifier;
        case EStoreType::_HUAWEI:
            return huawei;
        case EStoreType::_APPLE:
            return apple;
        case EStoreType::_AMAZON:
            return amazon.size() >= kShortestPackageName ? amazon : appIdentifier;
    }
    return appIdentifier;
}

std::string DizoRiz::GetPackageName(const std::string& appIdentifier) const {
    return PackageNameFor(me_storeType, m_GooglePlay_PackageName, m_Huawei_AppID, m_Apple_AppID,
                          m_Amazon_PackageName, appIdentifier);
}

}  // namespace service

namespace service {

std::string DizoRiz::GetPackageName() const {
    // Without an engine the identifier is empty, and so is the result when the fallback is taken.
    eng::Engine* engine = eng::Engine::TryGet();
    return GetPackageName(engine ? engine->platform().appIdentifier() : std::string());
}

// Works regardless of m_bannerIsUse; without a layout the value can still be read through
// _isBackground().
void DizoRiz::BannerSetFon(bool _isShow) {
    m_isBackground = _isShow;
    if (ILayoutBannerFon* fon = AdLayouts::BannerFon()) fon->SetFon(_isShow);
}

void DizoRiz::BannerFonColor(eng::Color _color) {
    m_backgroungColor = _color;
    if (ILayoutBannerFon* fon = AdLayouts::BannerFon()) fon->SetColor(_color);
}

bool DizoRiz::BannerShow() {
    if (!m_bannerIsUse) return false;
    ScenarioBanner* banner = ScenarioBanner::_this();
    return banner && banner->Show();
}

void DizoRiz::BannerHide() {
    if (!m_bannerIsUse) return;
    if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->Hide();
}

void DizoRiz::BannerSetGravity(EGravity _eGravity) {
    // The call to the scenario carries no value, so the field must already hold the new one.
    me_bannerGravity = _eGravity;
    if (!m_bannerIsUse) return;
    if (ScenarioBanner* banner = ScenarioBanner::_this()) banner->SetGravity();
}

float DizoRiz::BannerGetHeight() {
    if (!m_bannerIsUse) return 0;
    ICenter* center = Center::_this();
    return center ? center->BannerGetHeight() : 0;
}

// Zero and negative periods are ignored: after 30, a call with 0 leaves 30 in force.
void DizoRiz::InterstitialSetPeriodShow(int _periodShow) {
    if (_periodShow > 0) m_interstitialPeriodShow = _periodShow;
}

// _NOT_USED tells the caller that the type is switched off, _NULL that its scenario does not exist
// yet.
EAdUnitStatus DizoRiz::IsInterstitialReady() {
    if (!m_interstitialIsUse) return EAdUnitStatus::_NOT_USED;
    const ScenarioInterstitial* scenario = ScenarioInterstitial::_this();
    return scenario ? scenario->IsReady() : EAdUnitStatus::_NULL;
}

// With interstitials off only the closed callback runs. Callbacks are tested first, since calling
// an empty std::function throws.
void DizoRiz::InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                               DL_OnInterstitialClosed _onInterstitialClosed) {
    if (!m_interstitialIsUse) {
        if (_onInterstitialClosed) _onInterstitialClosed(EAdUnitStatus::_NOT_USED);
        return;
    }
    if (ScenarioInterstitial* scenario = ScenarioInterstitial::_this()) {
        scenario->Show(std::move(_onInterstitialBeforeShow), std::move(_onInterstitialClosed));
        return;
    }
    // Before the start-up has ended there is no ad yet.
    if (_onInterstitialBeforeShow) _onInterstitialBeforeShow(false);
    if (_onInterstitialClosed) _onInterstitialClosed(EAdUnitStatus::_NULL);
}

// Gives 99 both when rewards are off and when no scenario exists, so callers cannot tell the two
// apart.
int DizoRiz::RewardGetTimeToShowing() {
    if (!m_rewardIsUse) return kRewardTimeNotUsed;
    const ScenarioReward* scenario = ScenarioReward::_this();
    return scenario ? scenario->RewardGetTimeToShowing() : kRewardTimeNotUsed;
}

EAdUnitStatus DizoRiz::RewardIsReady() {
    if (!m_rewardIsUse) return EAdUnitStatus::_NOT_USED;
    const ScenarioReward* scenario = ScenarioReward::_this();
    return scenario ? scenario->IsReady() : EAdUnitStatus::_NULL;
}

void DizoRiz::RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                         const std::string& _value) {
    RewardShow(std::move(_onRewardFinished), false, _key, _value);
}

void DizoRiz::RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                               const std::string& _value) {
    RewardShow(std::move(_onRewardFinished), true, _key, _value);
}

void DizoRiz::RewardShow(DL_OnRewardFinished onRewardFinished, bool isShowIgnore,
                         const std::string& key, const std::string& value) {
    // Rewards off and a missing scenario share one refusal, which hands key and value back at
    // once.
    ScenarioReward* scenario = m_rewardIsUse ? ScenarioReward::_this() : nullptr;
    if (!scenario) {
        if (onRewardFinished) onRewardFinished(false, key, value);
        return;
    }
    scenario->Show(std::move(onRewardFinished), isShowIgnore, key, value);
}

}  // namespace service

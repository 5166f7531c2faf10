#pragma once

#include "engine/core/Component.h"
#include "engine/scene/FieldLoad.h"
#include "service/ads/EAdClickGate.h"
#include "service/ads/EContentRating.h"
#include "service/ads/EGravity.h"
#include "service/ads/IDizoRiz.h"
#include "service/ads/IDizoRizGet.h"
#include "service/core/EStoreType.h"

#include <string>

namespace service {

// The ads settings of one app and the ads facade: the account for the
// maker's servers, the store, the content rating, the package names per
// store, which ad networks the rules may use and which ad types the app uses
// (every field is an editor-set value of the center's object,
// "Zelo/ZeloCenter"); the ad operations check the app's switches and hand
// the rest to the banner, interstitial and reward scenarios. Before a
// scenario exists (the start-up has not ended) a request is answered as
// "no ad yet".
class DizoRiz : public eng::Component, public IDizoRiz, public IDizoRizGet {
public:
    // Seconds to the next reward when rewards are not used.
    static constexpr int kRewardTimeNotUsed = 99;

    static void Fields(eng::FieldSet<DizoRiz>& f);

    // The single instances (both this object); set by Init (the center's
    // start-up).
    static IDizoRiz* _this() { return IDizoRiz::_this(); }
    static IDizoRizGet* _thisGet() { return mi_thisGet; }
    static DizoRiz* Instance() { return mi_instance; }
    void Init();

    std::string _dizoRizAccountId() const override { return m_dizoRizAccountId; }
    // A secret: empty in the repository, set for a run by the settings
    // override file; never logged.
    std::string _dizoRizToken() const override { return m_dizoRizToken; }
    void SetToken(std::string token) { m_dizoRizToken = std::move(token); }
    EStoreType _eStoreType() const override { return me_storeType; }
    EContentRating _eContentRating() const override { return me_contentRating; }
    // A tap on one of our own ads asks the parental gate before its page
    // opens (me_adClickGate, by default on for a children's app).
    bool _adClickAsksGate() const { return AdClickAsksGate(me_adClickGate, me_contentRating); }
    // The package or app id for the configured store; the app's own
    // identifier stands in where the store's name is too short to be one.
    std::string GetPackageName() const override;
    std::string GetPackageName(const std::string& appIdentifier) const;

    void BannerSetFon(bool _isShow) override;
    void BannerFonColor(eng::Color _color) override;
    bool BannerShow() override;
    void BannerHide() override;
    void BannerSetGravity(EGravity _eGravity) override;
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int _periodShow) override;
    EAdUnitStatus IsInterstitialReady() override;
    void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                          DL_OnInterstitialClosed _onInterstitialClosed) override;
    int RewardGetTimeToShowing() override;
    EAdUnitStatus RewardIsReady() override;
    void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                    const std::string& _value) override;
    void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                          const std::string& _value) override;
    bool _isBackground() const { return m_isBackground; }

    // Pure: GetPackageName over given values.
    static std::string PackageNameFor(EStoreType store, const std::string& googlePlay,
                                      const std::string& huawei, const std::string& apple,
                                      const std::string& amazon, const std::string& appIdentifier);

    bool _isTesting() const override { return m_isTesting; }
    bool _isCrossPromotion() const override { return m_isCrossPromotion; }
    bool _isExchange() const override { return m_isExchange; }
    bool _isZeloAdvertising() const override { return m_isZeloAdvertising; }
    bool _isAdmob() const override { return m_isAdmob; }
    bool _isFacebook() const override { return m_isFacebook; }
    bool _isPallasAds() const override { return m_isPallasAds; }
    bool _isHuAds() const override { return m_isHuAds; }
    bool _isAppLovin() const override { return m_isAppLovin; }
    bool _isIronSource() const override { return m_isIronSource; }
    bool _bannerIsUse() const override { return m_bannerIsUse; }
    eng::Color _backgroungColor() const override { return m_backgroungColor; }
    EGravity _eBannerGravity() const override { return me_bannerGravity; }
    bool _interstitialIsUse() const override { return m_interstitialIsUse; }
    int _interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
    bool _rewardIsUse() const override { return m_rewardIsUse; }

    bool m_isTesting = false;
    std::string m_dizoRizAccountId;
    std::string m_dizoRizToken;
    EContentRating me_contentRating = EContentRating::_CHILDREN;
    EAdClickGate me_adClickGate = EAdClickGate::_BY_RATING;
    EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
    std::string m_GooglePlay_PackageName;
    std::string m_Huawei_AppID;
    std::string m_Apple_AppID;
    std::string m_Amazon_PackageName;
    bool m_isCrossPromotion = false;
    bool m_isZeloAdvertising = false;
    bool m_isExchange = false;
    bool m_isAdmob = false;
    bool m_isFacebook = false;
    bool m_isPallasAds = false;
    bool m_isHuAds = false;
    bool m_isAppLovin = false;
    bool m_isIronSource = false;
    bool m_bannerIsUse = false;
    bool m_isBackground = false;
    eng::Color m_backgroungColor = {0, 0, 0, 1};
    EGravity me_bannerGravity = EGravity::BOTTOM;
    bool m_interstitialIsUse = false;
    int m_interstitialPeriodShow = 0;
    bool m_rewardIsUse = false;

protected:
    void OnRemove() override;

private:
    void RewardShow(DL_OnRewardFinished onRewardFinished, bool isShowIgnore, const std::string& key,
                    const std::string& value);

    inline static IDizoRizGet* mi_thisGet = nullptr;
    inline static DizoRiz* mi_instance = nullptr;
};

}  // namespace service

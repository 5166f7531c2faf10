#include "service/ads/DizoRiz.h"

namespace service {

namespace {
// A store package name this short is a placeholder, not a name.
constexpr std::size_t kShortestPackageName = 6;
}  // namespace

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

void DizoRiz::Init() {
    mi_thisGet = this;
    mi_instance = this;
}

void DizoRiz::OnRemove() {
    if (mi_instance == this) {
        mi_instance = nullptr;
        mi_thisGet = nullptr;
    }
}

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

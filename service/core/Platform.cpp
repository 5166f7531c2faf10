/*
 * Builds store and site addresses in two layers: the Get functions fetch the store and the package
 * name from the live singletons and hand them to pure functions with one case per store. It also
 * picks the ad unit component on the center's object that matches the testing flag. An empty
 * address means the store has no such page.
 */
#include "service/core/Platform.h"

#include "engine/core/GameObject.h"
#include "service/ads/AdUnitsData.h"
#include "service/ads/DizoRiz.h"
#include "service/core/DevInfo.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"

namespace service {

namespace {

// Without the ads settings the store falls back to Google Play, so an address can still be built.
EStoreType Store() {
    DizoRiz* ads = DizoRiz::Instance();
    return ads ? ads->_eStoreType() : EStoreType::_GOOGLE_PLAY;
}

std::string PackageName() {
    IDevInfo* dev = DevInfo::_this();
    return dev ? dev->_PACKAGE_NAME() : std::string();
}

}  // namespace

const AdUnitsData* Platform::GetAdUnitsData() {
    ZeloCenter* center = ZeloCenter::Instance();
    if (!center) return nullptr;
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    const bool testing = ads && ads->_isTesting();
    for (AdUnitsData* data : center->gameObject().GetComponents<AdUnitsData>()) {
        // The first component whose dummy flag equals the testing flag wins; without ads settings
        // testing counts as false, so a dummy is not returned then.
        if (data->IsDummy() == testing) return data;
    }
    return nullptr;
}

std::string Platform::PathRateApp(EStoreType store, std::string_view packageName) {
    const std::string p(packageName);
    switch (store) {
        case EStoreType::_GOOGLE_PLAY:
            return "market://details?id=" + p;
        case EStoreType::_HUAWEI:
            // The C stands directly before the name: "12" gives /marketshare/app/C12.
            return std::string(kHuaweiWebBase) + "/marketshare/app/C" + p;
        case EStoreType::_AMAZON:
            return std::string(kAmazonWebBase) + "/gp/product/" + p;
        case EStoreType::_APPLE:
            break;
    }
    return {};
}

std::string Platform::UrlMoreGames(EStoreType store, std::string_view developerName,
                                   std::string_view packageName) {
    switch (store) {
        case EStoreType::_GOOGLE_PLAY:
            return "market://search?q=pub:" + NetSettings::UrlEncode(developerName);
        case EStoreType::_HUAWEI:
            // Huawei gets the app's own page here; the developer name is not used.
            return PathRateApp(store, packageName);
        case EStoreType::_AMAZON:
            // %3A is already an encoded colon, so only the name goes through UrlEncode; encoding
            // the whole would turn its percent sign into %25.
            return std::string(kAmazonWebBase) + "/s?i=mobile-apps&rh=p_4%3A" +
                   NetSettings::UrlEncode(developerName);
        case EStoreType::_APPLE:
            break;
    }
    return {};
}

std::string Platform::UrlSite(EStoreType store, std::string_view site,
                              std::string_view packageName) {
    const std::string s(site), p(packageName);
    switch (store) {
        case EStoreType::_GOOGLE_PLAY:
            return s + "/googlePlay/" + p;
        case EStoreType::_HUAWEI:
            return s + "/huawei/" + p;
        case EStoreType::_AMAZON:
            return s + "/amazon/" + p;
        case EStoreType::_APPLE:
            return s + p;
    }
    return s + p;
}

std::string Platform::GetPathRateApp() {
    return PathRateApp(Store(), PackageName());
}

std::string Platform::GetUrlSite(const std::string& _urlYourSite) {
    return UrlSite(Store(), _urlYourSite, PackageName());
}

std::string Platform::GetUrlMoreGames(const std::string& _developerName) {
    return UrlMoreGames(Store(), _developerName, PackageName());
}

}  // namespace service

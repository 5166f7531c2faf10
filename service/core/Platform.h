#pragma once

#include "service/core/EStoreType.h"

#include <string>
#include <string_view>

namespace service {

class AdUnitsData;

// Store and site URLs for the configured store, and the ad unit ids of the
// center's object.
class Platform {
public:
    // Web bases of the stores that have no app scheme of their own.
    static constexpr std::string_view kHuaweiWebBase = "https://appgallery.huawei.com";
    static constexpr std::string_view kAmazonWebBase = "https://www.amazon.com";

    // The ad unit id component on the center's object: the test variant when
    // the ads settings' testing flag is set. Null without a center or ids.
    static const AdUnitsData* GetAdUnitsData();

    // From the ads settings and the device data.
    static std::string GetPathRateApp();
    static std::string GetUrlSite(const std::string& _urlYourSite);
    static std::string GetUrlMoreGames(const std::string& _developerName);

    // Pure: the URL table. `packageName` is the device data's, the developer
    // name is percent-encoded; the Apple store has no rate or more-games page.
    static std::string PathRateApp(EStoreType store, std::string_view packageName);
    static std::string UrlSite(EStoreType store, std::string_view site,
                               std::string_view packageName);
    static std::string UrlMoreGames(EStoreType store, std::string_view developerName,
                                    std::string_view packageName);
};

}  // namespace service

/*
 * Table tests for functions whose results depend only on their arguments: store links, package
 * names, the networks and ad types to set up, and which links may be opened. No engine or server
 * is needed, since the store is passed in and not taken from the running platform. Most tests loop
 * over rows and use SCOPED_TRACE to name the failing one, so a new store or network needs a row or
 * column here.
 */
#include "service/core/Platform.h"

#include "service/ads/DizoRiz.h"
#include "service/core/Center.h"
#include "service/core/UrlCheck.h"

#include <gtest/gtest.h>

namespace {

using service::EAdNetworkType;
using service::EStoreType;
using service::Platform;

TEST(Platform, StoreAndSiteUrlsPerStore) {
    struct Case {
        EStoreType store;
        const char* rate;
        const char* more;
        const char* site;
    };
    // The publisher name contains spaces and an ampersand, so the expected links show it
    // percent-encoded; a bare & would start a new query parameter. Huawei gives the same app page
    // for rating and for more games, and Apple has no link for either.
    const Case cases[] = {
        {EStoreType::_GOOGLE_PLAY, "market://details?id=com.a.b",
         "market://search?q=pub:Toy%20Garage%20%26%20Co", "https://s.example/googlePlay/com.a.b"},
        {EStoreType::_HUAWEI, "https://appgallery.huawei.com/marketshare/app/Ccom.a.b",
         "https://appgallery.huawei.com/marketshare/app/Ccom.a.b",
         "https://s.example/huawei/com.a.b"},
        {EStoreType::_AMAZON, "https://www.amazon.com/gp/product/com.a.b",
         "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AToy%20Garage%20%26%20Co",
         "https://s.example/amazon/com.a.b"},
        {EStoreType::_APPLE, "", "", "https://s.examplecom.a.b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        EXPECT_EQ(Platform::PathRateApp(c.store, "com.a.b"), c.rate);
        EXPECT_EQ(Platform::UrlMoreGames(c.store, "Toy Garage & Co", "com.a.b"), c.more);
        EXPECT_EQ(Platform::UrlSite(c.store, "https://s.example", "com.a.b"), c.site);
    }
}

// The first name is the one used for Google Play; the last is the app's own identifier, which
// serves as the fallback.
TEST(Platform, PackageNamePerStore) {
    using service::DizoRiz;
    // Seven characters are enough to be accepted, while the five of "com.a" below are not, so the
    // limit lies between the two.
    EXPECT_EQ(DizoRiz::PackageNameFor(EStoreType::_GOOGLE_PLAY, "com.a.b", "h", "a", "z", "own"),
              "com.a.b");
    // Five characters or fewer are no name: the app's own identifier.
    EXPECT_EQ(DizoRiz::PackageNameFor(EStoreType::_GOOGLE_PLAY, "com.a", "h", "a", "z", "own"),
              "own");
    EXPECT_EQ(DizoRiz::PackageNameFor(EStoreType::_AMAZON, "x", "h", "a", "z", "own"), "own");
    // An empty Huawei name is returned as it is and not replaced by the app's own identifier.
    EXPECT_EQ(DizoRiz::PackageNameFor(EStoreType::_HUAWEI, "x", "", "a", "z", "own"), "");
    // The length rule does not apply to Apple: a single character is returned unchanged.
    EXPECT_EQ(DizoRiz::PackageNameFor(EStoreType::_APPLE, "x", "h", "a", "z", "own"), "a");
}

TEST(Platform, NetworksInitialisedPerStore) {
    using service::Center;
    // The enum is nested, so the field has type EAdNetworkType::E, and the four flags follow the
    // order of the checks in the loop.
    struct Case {
        EAdNetworkType::E network;
        bool google, huawei, apple, amazon;
    };
    // Two networks depend on the store: _ADMOB is initialised everywhere but Huawei, and _HUADS
    // only there. The others are the same for all four stores, with _ERROR and the promotion kinds
    // never initialised.
    const Case cases[] = {
        {EAdNetworkType::_CROSS_PROMOTION, false, false, false, false},
        {EAdNetworkType::_EXCHANGE, false, false, false, false},
        {EAdNetworkType::_ZELO_ADVERTISING, false, false, false, false},
        {EAdNetworkType::_ADMOB, true, false, true, true},
        {EAdNetworkType::_FACEBOOK, true, true, true, true},
        {EAdNetworkType::_PALLAS_ADS, true, true, true, true},
        {EAdNetworkType::_HUADS, false, true, false, false},
        {EAdNetworkType::_APPLOVIN, true, true, true, true},
        {EAdNetworkType::_IRON_SOURCE, true, true, true, true},
        {EAdNetworkType::_GAME_OFFERS, false, false, false, false},
        {EAdNetworkType::_ERROR, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EAdNetworkType::GetMemberName(c.network));
        EXPECT_EQ(Center::IsNetworkForStore(c.network, EStoreType::_GOOGLE_PLAY), c.google);
        EXPECT_EQ(Center::IsNetworkForStore(c.network, EStoreType::_HUAWEI), c.huawei);
        EXPECT_EQ(Center::IsNetworkForStore(c.network, EStoreType::_APPLE), c.apple);
        EXPECT_EQ(Center::IsNetworkForStore(c.network, EStoreType::_AMAZON), c.amazon);
    }
}

TEST(Platform, AdTypeList) {
    using service::Center;
    // Each flag adds its position as a number, 0, 1 or 2. Commas go only between entries, so
    // leaving out the middle one gives "0,2", and no flags give an empty string.
    EXPECT_EQ(Center::AdTypeList(true, true, true), "0,1,2");
    EXPECT_EQ(Center::AdTypeList(false, false, true), "2");
    EXPECT_EQ(Center::AdTypeList(true, false, true), "0,2");
    EXPECT_EQ(Center::AdTypeList(false, false, false), "");
}

TEST(UrlCheck, WhatMayBeOpenedOrDownloaded) {
    // The web flag is the stricter one: in these rows a link accepted for the web is also accepted
    // for the store, while a market link passes only the second check.
    struct Case {
        const char* url;
        bool web, store;
    };
    const Case cases[] = {
        {"https://a.example/x?y=1", true, true},
        {"http://a.example", true, true},
        {"market://details?id=com.a", false, true},
        {"HTTPS://a.example", false, false},  // the schemes we write are lower case
        {"https://", false, false},
        {"https:///path", false, false},
        {"//a.example/x", false, false},
        {"/relative/path", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"intent://x", false, false},
        {"https://a.example/x y", false, false},
        {"https://a.example/\tx", false, false},
        {"https://a.example/\nx", false, false},
        {"https://a.example/\x7f", false, false},
        {" https://a.example", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(service::UrlCheck::IsWebUrl(c.url), c.web);
        EXPECT_EQ(service::UrlCheck::IsStoreOrWebUrl(c.url), c.store);
    }
}

}  // namespace

#pragma once

#include <string_view>

namespace service {

// Ad networks. The values are the server's network indices ("A" of a rule,
// "AdNetworkId" of an event). 0 to 2 are the maker's own networks; 3 and above
// go through the service plugin.
struct EAdNetworkType {
    enum E : int {
        _CROSS_PROMOTION = 0,
        _EXCHANGE = 1,
        _ZELO_ADVERTISING = 2,
        _ADMOB = 3,
        _FACEBOOK = 4,
        _PALLAS_ADS = 5,
        _HUADS = 6,
        _APPLOVIN = 7,
        _IRON_SOURCE = 8,
        _GAME_OFFERS = 9,
        _ERROR = -99,
    };

    // Server index <-> enumeration: the identity for 0..9, -99 otherwise.
    static E GetName(int index);
    static int GetIndex(E type);
    // The member's own name ("_ADMOB"); the plugin's ad unit kinds are named
    // after it.
    static std::string_view GetMemberName(E type);
    // True for the networks the service plugin serves (3 and above).
    static bool IsPluginNetwork(E type) { return GetIndex(type) >= _ADMOB; }
};

}  // namespace service

/*
 * Validates network indices against one name table, whose size alone sets the accepted range.
 */
#include "service/ads/EAdNetworkType.h"

#include <array>

namespace service {

namespace {

// Indexed by the enum value, so the order must match: 3 gives "_ADMOB". A network without a name
// here counts as unknown.
constexpr std::array<std::string_view, 10> kMemberNames = {
    "_CROSS_PROMOTION", "_EXCHANGE", "_ZELO_ADVERTISING", "_ADMOB",       "_FACEBOOK",
    "_PALLAS_ADS",      "_HUADS",    "_APPLOVIN",         "_IRON_SOURCE", "_GAME_OFFERS",
};

bool Known(int index) {
    return index >= 0 && index < static_cast<int>(kMemberNames.size());
}

}  // namespace

EAdNetworkType::E EAdNetworkType::GetName(int index) {
    return Known(index) ? static_cast<E>(index) : _ERROR;
}

int EAdNetworkType::GetIndex(E type) {
    return Known(type) ? static_cast<int>(type) : _ERROR;
}

std::string_view EAdNetworkType::GetMemberName(E type) {
    return Known(type) ? kMemberNames[static_cast<size_t>(type)] : "_ERROR";
}

}  // namespace service

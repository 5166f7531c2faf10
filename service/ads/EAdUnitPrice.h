#pragma once

namespace service {

// Price levels of an ad unit id; loads descend from _HIGH to a rule's lowest.
enum class EAdUnitPrice : int {
    _LOW = 0,
    _MEDIUM = 1,
    _HIGH = 2,
    _ERROR = -99,
};

// Server price index <-> enumeration: the identity for 0..2, _ERROR otherwise.
constexpr EAdUnitPrice EAdUnitPriceGetName(int index) {
    return index >= 0 && index <= 2 ? static_cast<EAdUnitPrice>(index) : EAdUnitPrice::_ERROR;
}
constexpr int EAdUnitPriceGetIndex(EAdUnitPrice price) {
    return static_cast<int>(EAdUnitPriceGetName(static_cast<int>(price)));
}

}  // namespace service

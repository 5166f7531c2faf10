#pragma once

namespace service {

// Price levels of an ad unit id; loads descend from _HIGH to a rule's lowest.
enum class EAdUnitPrice : int {
    _LOW = 0,
    _MEDIUM = 1,
    _HIGH = 2,
    _ERROR = -99,
};

}  // namespace service

#pragma once

namespace service {

// Where an ad unit (or an ad request) stands.
enum class EAdUnitStatus : int {
    _NULL = 0,
    _NOT_USED = 1,
    _LOADING = 2,
    _FAILED = 3,
    _WAIT_PERIOD = 4,
    _READY = 6,
    _SHOWED = 7,
    _CLOSED = 8,
};

}  // namespace service

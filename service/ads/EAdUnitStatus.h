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

// The member's name, as logs and tests print it; "?" for a value out of range.
constexpr const char* GetMemberName(EAdUnitStatus status) {
    switch (status) {
        case EAdUnitStatus::_NULL:
            return "_NULL";
        case EAdUnitStatus::_NOT_USED:
            return "_NOT_USED";
        case EAdUnitStatus::_LOADING:
            return "_LOADING";
        case EAdUnitStatus::_FAILED:
            return "_FAILED";
        case EAdUnitStatus::_WAIT_PERIOD:
            return "_WAIT_PERIOD";
        case EAdUnitStatus::_READY:
            return "_READY";
        case EAdUnitStatus::_SHOWED:
            return "_SHOWED";
        case EAdUnitStatus::_CLOSED:
            return "_CLOSED";
    }
    return "?";
}

}  // namespace service

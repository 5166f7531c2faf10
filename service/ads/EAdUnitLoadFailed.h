#pragma once

namespace service {

// Failure codes of OnFailedToLoad from the service plugin's ad units. The
// own-network loaders report 100 to 103; an ad unit that refuses a load
// itself reports -9999.
struct EAdUnitLoadFailed {
    static constexpr int _ERROR_CODE_INTERNAL_ERROR = 0;
    static constexpr int _ERROR_CODE_INVALID_REQUEST = 1;
    static constexpr int _ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr int _ERROR_CODE_NO_FILL = 3;
    static constexpr int _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
    static constexpr int _ERROR_SERVER = 5;
    static constexpr int _ERROR_NOT_INITIALIZED = 6;
    static constexpr int _ERROR_INITIALIZE_FAILED = 7;
    static constexpr int _ERROR_INVALID_ARGUMENT = 8;
    static constexpr int _ERROR_VIDEO_PLAYER_ERROR = 9;
    static constexpr int _ERROR_INIT_SANITY_CHECK_FAIL = 10;
    static constexpr int _ERROR_AD_BLOCKER_DETECTED = 11;
    static constexpr int _ERROR_DEVICE_ID_ERROR = 12;
    static constexpr int _ERROR_SHOW_ERROR = 13;
    static constexpr int _ERROR_IS_LOCK_LOCAL = 233;
    static constexpr int _ERROR = -99;
};

}  // namespace service

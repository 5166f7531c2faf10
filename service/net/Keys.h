/*
 * Keeps the wire names of posted values in one place, so that the code filling a form spells them
 * alike. The constants are passed as the key to NetBase::AddPostParams, which leaves out a field
 * whose text is empty, so a name used in a form may still be absent from what is sent. Renaming a
 * constant is a local matter; changing its text changes the protocol.
 */
#pragma once

namespace service {

// Form field names of the protocol.
struct Keys {
    static constexpr const char* _PACKAGE_NAME = "Bundle";
    static constexpr const char* _BUNDLE_CODE = "BundleVer";
    static constexpr const char* _CLIENT_ID = "GAID";
    static constexpr const char* _CLIENT_TYPE = "GaidType";
    static constexpr const char* _SCREEN_HEIGHT = "H";
    static constexpr const char* _SCREEN_WIDTH = "W";
    static constexpr const char* _SCREEN_ORIENTATION = "ScreenOrientation";
    static constexpr const char* _TEST = "Test";
    static constexpr const char* _SDK_VERSION_CODE = "SDKVerC";
    static constexpr const char* _DEVICE_LANGUAGE = "Lang";
    static constexpr const char* _MAKE = "Make";
    static constexpr const char* _MODEL = "Model";
    static constexpr const char* _STORE_TYPE = "OSint";
    static constexpr const char* _OPERATING_SYSTEM_VERSION = "OSV";
    static constexpr const char* _YOB = "YOB";
    static constexpr const char* _GENDER = "Gender";
    static constexpr const char* _SESSION_TIME = "TimerSec";
    static constexpr const char* _QUEUE_RESET = "ResetQueue";
    static constexpr const char* _AD_NETWORK_ID = "AdNetworkId";
    // Filled with the numeric value of the unit type enum, so renumbering that enum changes what
    // the server receives.
    static constexpr const char* _AD_TYPE_ID = "AdTypeId";
    static constexpr const char* _AD_TYPE_LIST = "AdTypeList";
    static constexpr const char* _ID_RULE = "RuleId";
    static constexpr const char* _ZELO_AD_ID = "ZeloAdId";
    static constexpr const char* _ERROR_TYPE_INT = "ErrorType";
    static constexpr const char* _AD_PRICE_LEVEL = "AdPriceLevel";
    static constexpr const char* _IGNORE_REWARD = "RewardIgnore";
    static constexpr const char* _CRASH_REPORT = "Report";
    static constexpr const char* _CRASH_DETAILS = "Details";
    static constexpr const char* _TIME = "T";
    static constexpr const char* _UID = "Uid";
    // One field carries a whole batch of custom events, joined into a single text by IEEvents.
    static constexpr const char* _DATA = "D";
    static constexpr const char* _ERROR = "Error";
    // The install report's referrer text.
    static constexpr const char* _UTM_RAW = "UtmRaw";
};

}  // namespace service

/*
 * Builds the form fields of each server request and passes them to the NetBase pipeline. A public
 * method starts from GetDefaultParams or SendEventDefault, adds its own fields and calls SendTo,
 * which wraps them in a NetInfo and sends it. Error reports take the same path after CrashSend has
 * cut them and checked the queue for room. Custom events become JSON text for AddEventText
 * instead, and image loads go straight to NetBase. Create must run before the static accessors
 * return anything but null.
 */
#include "service/net/NetRequest.h"

#include "engine/core/Log.h"
#include "service/core/CrashReports.h"
#include "service/core/DevInfo.h"
#include "service/core/SdkConfig.h"
#include "service/core/ServiceLifetime.h"
#include "service/net/Keys.h"
#include "service/net/TRate.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace service {

// Null before Create and again after shutdown, so callers of the static accessors must allow for
// null at both ends of the run.
NetRequest* NetRequest::mi_this = nullptr;

namespace {

// Device values for the builders; the defaults when there is no device data.
struct Device {
    std::string bundleCode, osVersion, make, model, language, gender;
    int height = 0, width = 0, orientation = 0, yob = 0;

    // Runs again for each request that needs device values; nothing is cached here. With no device
    // object the strings stay empty and the numbers 0, and the request is still built.
    static Device Read() {
        Device d;
        if (IDevInfo* dev = DevInfo::_this()) {
            d.bundleCode = dev->_BUNDLE_CODE();
            d.osVersion = dev->_OPERATING_SYSTEM_VERSION();
            d.make = dev->_MAKE();
            d.model = dev->_MODEL();
            d.language = dev->_DEVICE_LANGUAGE();
            d.gender = dev->_GENDER();
            d.height = dev->_SCREEN_HEIGHT();
            d.width = dev->_SCREEN_WIDTH();
            d.orientation = dev->_SCREEN_ORIENTATION();
            d.yob = dev->_YOB();
        }
        return d;
    }
};

// Returns the text as a JSON string with its quotes included, so EventText adds none around it:
// a"b becomes "a\"b". The replace handler puts U+FFFD in place of invalid UTF-8; the default
// handler would throw from dump.
std::string JsonString(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// While an instance exists, a further call drops its def unused. The instance belongs to the
// shutdown callback, which is the one place that deletes it.
void NetRequest::Create(NetRequestDef def) {
    if (mi_this) return;
    auto* request = new NetRequest(std::move(def));
    mi_this = request;
    CrashReports::Set(request);
    ServiceLifetime::AtShutdown([request] {
        // Both pointers are compared before they are cleared, so a different instance or error
        // reporter set in the meantime stays in place. Clearing comes before the delete, so
        // neither pointer is left dangling.
        if (mi_this == request) mi_this = nullptr;
        if (CrashReports::Get() == request) CrashReports::Set(nullptr);
        delete request;
    });
}

// Init needs m_def, which is constructed after the NetBase part, so it is called from the body.
// The settings are handed over by move: read them through Settings() afterwards, not through
// m_def.settings.
NetRequest::NetRequest(NetRequestDef def) : m_def(std::move(def)) {
    Init(m_def.sequenceHost, std::move(m_def.settings));
}

NetRequest::~NetRequest() = default;

// The common exit of the form requests built here. The command alone decides the server, the
// "/api" part and the path; a timeoutMs of 0 or less sets no deadline.
void NetRequest::SendTo(Commands::E command, PostParams params, DL_OnReceive onReceive,
                        std::any extra, int timeoutMs) {
    NetInfo info(std::move(onReceive), std::move(extra), std::move(params), command,
                 Settings().BaseUrl(Commands::GetServer(command)), Commands::IsApi(command));
    // The deadline is a fixed point in time taken before Send, so any wait ahead of the exchange
    // uses it up too. With 5000 ms and a wait of 2000 ms, 3000 ms are left. The steady clock keeps
    // it unaffected by changes of the wall clock.
    if (timeoutMs > 0)
        info.m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Send(std::move(info));
}

void NetRequest::OnInstallRefferer(const std::string& _installRefferer) {
    PostParams p = GetDefaultParams();
    AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::_SDK_VERSION_FULL);
    AddPostParams(p, Keys::_UTM_RAW, _installRefferer);
    SendTo(Commands::_EVENT_INSTALL, std::move(p));
}

// The fields shared by the init and scenario requests. PostParams keeps order and duplicates, so
// both "Test" fields below go into the list as separate entries.
PostParams NetRequest::GetPostInitOrGs(EAdUnitType::E _eAdUnitType, bool _isQueueReset) const {
    const Device d = Device::Read();
    PostParams p = GetDefaultParams();
    AddPostParams(p, Keys::_TEST, m_def.isTesting);
    // The servers read a second "Test" field; it is always "0".
    AddPostParams(p, Keys::_TEST, false);
    AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::_SDK_VERSION_FULL);
    AddPostParams(p, Keys::_BUNDLE_CODE, d.bundleCode);
    AddPostParams(p, Keys::_SCREEN_HEIGHT, d.height);
    AddPostParams(p, Keys::_SCREEN_WIDTH, d.width);
    AddPostParams(p, Keys::_SCREEN_ORIENTATION, d.orientation);
    AddPostParams(p, Keys::_DEVICE_LANGUAGE, d.language);
    AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, d.osVersion);
    AddPostParams(p, Keys::_MAKE, d.make);
    AddPostParams(p, Keys::_MODEL, d.model);
    // Sends the number given by GetIndex, not the enum value itself.
    AddPostParams(p, Keys::_AD_TYPE_ID, EAdUnitType::GetIndex(_eAdUnitType));
    AddPostParams(p, Keys::_QUEUE_RESET, _isQueueReset);
    // For children the two fields are left out altogether, rather than added as 0 or empty.
    // NetRequestDef starts with the _CHILDREN rating, so a def that sets no rating leaves them out
    // as well.
    if (m_def.contentRating != EContentRating::_CHILDREN) {
        AddPostParams(p, Keys::_YOB, d.yob);
        AddPostParams(p, Keys::_GENDER, d.gender);
    }
    return p;
}

// The ad unit type travels as the extra value and comes back with the reply. The callback must
// any_cast it to EAdUnitType::E exactly, as std::any does not convert to int or another type.
void NetRequest::OrvantInit(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                            const std::string& _eAdUnitTypeList, bool _isQueueReset) {
    PostParams p = GetPostInitOrGs(_eAdUnitType, _isQueueReset);
    AddPostParams(p, Keys::_AD_TYPE_LIST, _eAdUnitTypeList);
    // The init request and its reserve download share one short time-out:
    // the start-up waits for them.
    SendTo(Commands::_ORVANT_INIT, std::move(p), std::move(onReceive), std::any(_eAdUnitType),
           Settings().initTimeoutMs);
}

// The same fields and extra value as the init request, but without the type list and without a
// deadline of its own, so the general limits of the settings apply.
void NetRequest::OrvantScenarioGet(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                                   bool _isQueueReset) {
    SendTo(Commands::_ORVANT_SCENARIO_GET, GetPostInitOrGs(_eAdUnitType, _isQueueReset),
           std::move(onReceive), std::any(_eAdUnitType));
}

// Shared by both session senders, so the report sent on quit carries the same fields as the
// regular one.
PostParams NetRequest::SessionTimeParams(int _sessionTime) const {
    const Device d = Device::Read();
    PostParams p = GetDefaultParams();
    AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, d.osVersion);
    AddPostParams(p, Keys::_BUNDLE_CODE, d.bundleCode);
    AddPostParams(p, Keys::_SESSION_TIME, _sessionTime);
    AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::_SDK_VERSION_FULL);
    return p;
}

void NetRequest::SendSessionTime(int _sessionTime) {
    SendTo(Commands::_SESSION_TIME, SessionTimeParams(_sessionTime));
}

// The two empty braces stand for no callback and no extra value; they are needed to reach the
// time-out, which is the last parameter of SendTo.
void NetRequest::SendSessionTimeWithin(int _sessionTime, int timeoutMs) {
    SendTo(Commands::_SESSION_TIME, SessionTimeParams(_sessionTime), {}, {}, timeoutMs);
}

// SendEventDefault takes the unit type last, after the price and the ad id, unlike the parameters
// here. Keep that order in mind when adding another ad event.
void NetRequest::SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                 int _adUnitPrice, const std::string& _zeloAdId) {
    SendTo(Commands::_EVENT_ON_LOADED,
           SendEventDefault(_eAdNetworkType, _adUnitPrice, _zeloAdId, _eAdUnitType));
}

void NetRequest::SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                     int _adUnitPrice, const std::string& _zeloAdId,
                                     int _errorCode) {
    PostParams p = SendEventDefault(_eAdNetworkType, _adUnitPrice, _zeloAdId, _eAdUnitType);
    AddPostParams(p, Keys::_ERROR_TYPE_INT, _errorCode);
    SendTo(Commands::_EVENT_LOAD_FAILED, std::move(p));
}

// Takes no callback and no further fields, so an event that needs either, such as the reward,
// builds its list itself.
void NetRequest::SendRuleEvent(Commands::E command, EAdNetworkType::E _eAdNetworkType,
                               EAdUnitType::E _eAdUnitType, int _adUnitPrice, int _ruleId,
                               const std::string& _zeloAdId) {
    PostParams p = SendEventDefault(_eAdNetworkType, _adUnitPrice, _zeloAdId, _eAdUnitType);
    AddPostParams(p, Keys::_ID_RULE, _ruleId);
    SendTo(command, std::move(p));
}

void NetRequest::SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                  int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) {
    SendRuleEvent(Commands::_EVENT_SHOWING, _eAdNetworkType, _eAdUnitType, _adUnitPrice, _ruleId,
                  _zeloAdId);
}

// The parameter order differs from the other ad events: the unit type comes after the ad id.
void NetRequest::SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                       const std::string& _zeloAdId, EAdUnitType::E _eAdUnitType,
                                       const std::string& _messageError) {
    PostParams p = SendEventDefault(_eAdNetworkType, _adUnitPrice, _zeloAdId, _eAdUnitType);
    AddPostParams(p, Keys::_ERROR, _messageError);
    SendTo(Commands::_EVENT_SHOW_ERROR, std::move(p));
}

void NetRequest::SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) {
    SendRuleEvent(Commands::_EVENT_CLICK, _eAdNetworkType, _eAdUnitType, _adUnitPrice, _ruleId,
                  _zeloAdId);
}

// Has no unit type parameter because the event is fixed to _REWARD. The ignore flag is sent along
// as a field; it does not stop the request here.
void NetRequest::SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E _eAdNetworkType,
                                   int _adUnitPrice, int _ruleId, const std::string& _zeloAdId,
                                   bool _isIgnore) {
    PostParams p = SendEventDefault(_eAdNetworkType, _adUnitPrice, _zeloAdId, EAdUnitType::_REWARD);
    AddPostParams(p, Keys::_ID_RULE, _ruleId);
    AddPostParams(p, Keys::_IGNORE_REWARD, _isIgnore);
    SendTo(Commands::_EVENT_REWARD, std::move(p), std::move(onReceive));
}

// Reuses the ad event layout: the rating goes into the price argument, so a result of 4 is passed
// as a price of 4. The network and unit type are fixed and the ad id is empty.
void NetRequest::SendRateAppResult(DL_OnReceive onReceive, int _rateResult) {
    PostParams p =
        SendEventDefault(EAdNetworkType::_CROSS_PROMOTION, _rateResult, "", EAdUnitType::_BANNER);
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    AddPostParams(p, Keys::_ID_RULE, m_def.rateQuestionId ? m_def.rateQuestionId() : TRate::_QID());
    SendTo(Commands::_EVENT_RATE_APP, std::move(p), std::move(onReceive));
}

std::string NetRequest::CrashDetails(std::string_view _className, std::string_view _methodName,
                                     bool isWarning) {
    return "U_SDK: " + std::string(_className) + ": " + std::string(_methodName) + ": " +
           (isWarning ? "!!!" : "???");
}

// Code "404" with message "no reply" gives "404: no reply"; an empty code gives the message alone,
// without a leading colon.
std::string NetRequest::CrashMessage(std::string_view _code, std::string_view _message) {
    std::string out(_code);
    if (!_code.empty()) out += ": ";
    out += _message;
    return out;
}

// The common path of CrashError and CrashWarn: cut both texts, check the queue for room, log, then
// send. The check comes before the log line, so a dropped report leaves no warning either.
void NetRequest::CrashSend(const std::string& _className, const std::string& _methodName,
                           const std::string& _code, const std::string& _messageCodeError,
                           bool isWarning) {
    // A report's text comes from anywhere (a reply, a parser): cut it, so a
    // report stays small and the queue's byte bound counts in reports.
    std::string details =
        eng::Log::Clip(CrashDetails(_className, _methodName, isWarning), kMaxReportBytes);
    std::string message = eng::Log::Clip(CrashMessage(_code, _messageCodeError), kMaxReportBytes);
    // The same bounds as the queue: a full queue drops the report unbuilt.
    if (!QueueHasRoom(details.size() + message.size())) return;
    eng::Log::Warning("NetRequest: error report: " + details + " " + message);
    SendCrashReport(details, message);
}

void NetRequest::CrashError(const std::string& _className, const std::string& _methodName,
                            const std::string& _code, const std::string& _messageCodeError) {
    CrashSend(_className, _methodName, _code, _messageCodeError, false);
}

void NetRequest::CrashWarn(const std::string& _className, const std::string& _methodName,
                           const std::string& _code, const std::string& _messageCodeError) {
    CrashSend(_className, _methodName, _code, _messageCodeError, true);
}

// Also callable directly; the cutting and the room check belong to CrashSend, so text passed here
// is used at its full length.
void NetRequest::SendCrashReport(const std::string& _crashDetails,
                                 const std::string& _messageError) {
    const Device d = Device::Read();
    std::string report = _messageError;
    // Works on a copy, as the argument is const: "a&b" is reported as "a$b". Only the report text
    // is changed this way, not the details.
    for (char& c : report) {
        if (c == '&') c = '$';
    }
    PostParams p = GetDefaultParams();
    AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::_SDK_VERSION_FULL);
    AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, d.osVersion);
    AddPostParams(p, Keys::_MAKE, d.make);
    AddPostParams(p, Keys::_MODEL, d.model);
    AddPostParams(p, Keys::_BUNDLE_CODE, d.bundleCode);
    AddPostParams(p, Keys::_CRASH_DETAILS, _crashDetails);
    AddPostParams(p, Keys::_CRASH_REPORT, report);
    AddPostParams(p, Keys::_TIME, GetTime());
    SendTo(Commands::_CRASH_REPORT, std::move(p));
}

// The NetBase:: qualifier is required here and in the loaders below: without it a call with the
// same signature would pick this override again and recurse without end.
void NetRequest::SetEventsUID(Dl_OnEvents onEvents, const std::string& _uId) {
    NetBase::SetEventsUID(std::move(onEvents), _uId);
}

std::string NetRequest::EventText(std::string_view _name, std::string_view _subName,
                                  std::string_view _extra, float _value, std::int64_t unixMs) {
    // Plain decimals for everyday magnitudes, exponents beyond.
    char value[64];
    // Without a format, std::to_chars picks the shorter of the two notations, so 100000 would
    // become "1e+05". Forcing fixed within these bounds gives "100000", and 1e-5 gives "0.00001".
    // Zero needs its own test because it lies below the lower bound. Infinity and NaN take the
    // other branch.
    const float magnitude = std::fabs(_value);
    const bool plain =
        std::isfinite(_value) && (magnitude == 0 || (magnitude >= 1e-5f && magnitude < 1e15f));
    // In this range the fixed text has at most 15 digits before the point, and the exponent form
    // is short too, so 64 characters always suffice.
    auto [end, ec] =
        plain ? std::to_chars(value, value + sizeof value, _value, std::chars_format::fixed)
              : std::to_chars(value, value + sizeof value, _value);
    // U3 is quoted, so even "inf" or "nan" leaves valid JSON, while T is a bare number.
    // std::to_chars writes no terminating zero, hence the length taken from its end pointer.
    return "{\"U0\":" + JsonString(_name) + ",\"U1\":" + JsonString(_subName) +
           ",\"U2\":" + JsonString(_extra) + ",\"U3\":\"" +
           std::string(value, static_cast<size_t>(end - value)) +
           "\",\"T\":" + std::to_string(unixMs) + "}";
}

// The time is taken when the event is added, so later batching or a slow send does not shift it.
void NetRequest::AddEvents(const std::string& _name, const std::string& _subName,
                           const std::string& _extra, float _value) {
    std::int64_t ms = m_def.unixMilliseconds ? m_def.unixMilliseconds() : UnixTimeMilliseconds();
    AddEventText(EventText(_name, _subName, _extra, _value, ms));
}

void NetRequest::LoadTexture(const std::string& _url, Dl_OnLoadTexture onLoad) {
    NetBase::LoadTexture(_url, std::move(onLoad));
}

// Without a pivot the sprite gets (0.5, 0.5), the middle of the image in normalized coordinates.
void NetRequest::LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite onLoad) {
    NetBase::LoadSprite(_url, _pixelsPerUnit, {0.5f, 0.5f}, std::move(onLoad));
}

void NetRequest::LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                            Dl_OnLoadSprite onLoad) {
    NetBase::LoadSprite(_url, _pixelsPerUnit, _pivot, std::move(onLoad));
}

void NetRequest::LoadImageBytes(const std::string& _url, Dl_OnLoadImage onLoad) {
    NetBase::LoadImageBytes(_url, std::move(onLoad));
}

}  // namespace service

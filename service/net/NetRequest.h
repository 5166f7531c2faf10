#pragma once

#include "service/ads/EContentRating.h"
#include "service/core/UnixTime.h"
#include "service/net/INetRequest.h"
#include "service/net/INetRequestLoadSprite.h"
#include "service/net/NetBase.h"
#include "service/net/NetSettings.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Behaviour;
}

namespace service {

struct NetRequestDef {
    // Where every send runs (the service center; a test behaviour in tests).
    eng::Behaviour* sequenceHost = nullptr;
    NetSettings settings;
    // From the ads settings: "Test" = "1" on scenario requests, and whether
    // year of birth and gender go with them (not for children).
    bool isTesting = false;
    EContentRating contentRating = EContentRating::_CHILDREN;
    // The rate question id; empty: the last rate reply's (TRate::_QID).
    std::function<int()> rateQuestionId;
    // Unix milliseconds for the custom events' times; empty: the wall clock.
    std::function<std::int64_t()> unixMilliseconds;
};

// The request builder: one builder per request of the protocol, over the
// pipeline. Its single instance ends with the engine it was made with; it is
// also the service layer's error reporter.
class NetRequest final : public NetBase, public INetRequest, public INetRequestLoadSprite {
public:
    // An error report's details and message are each cut to this length.
    static constexpr std::size_t kMaxReportBytes = 1024;

    // Makes the single instance once; later calls change nothing.
    static void Create(NetRequestDef def);
    static INetRequest* _this() { return mi_this; }
    static INetRequestLoadSprite* _thisLoadSprite() { return mi_this; }
    // The pipeline behind the single instance (state for tools and tests).
    static NetRequest* Instance() { return mi_this; }

    void OnInstallRefferer(const std::string& _installRefferer) override;
    void OrvantInit(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                    const std::string& _eAdUnitTypeList, bool _isQueueReset) override;
    void OrvantScenarioGet(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                           bool _isQueueReset) override;
    void SendSessionTime(int _sessionTime) override;
    // The same, ended by the HTTP client after `timeoutMs` at the latest (the
    // report sent on quit, which the app waits for).
    void SendSessionTimeWithin(int _sessionTime, int timeoutMs);
    void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                         int _adUnitPrice, const std::string& _zeloAdId) override;
    void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                             int _adUnitPrice, const std::string& _zeloAdId,
                             int _errorCode) override;
    void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                          int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) override;
    void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                               const std::string& _zeloAdId, EAdUnitType::E _eAdUnitType,
                               const std::string& _messageError) override;
    void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                        int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) override;
    void SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E _eAdNetworkType,
                           int _adUnitPrice, int _ruleId, const std::string& _zeloAdId,
                           bool _isIgnore) override;
    void SendRateAppResult(DL_OnReceive onReceive, int _rateResult) override;
    void CrashError(const std::string& _className, const std::string& _methodName,
                    const std::string& _code, const std::string& _messageCodeError) override;
    void CrashWarn(const std::string& _className, const std::string& _methodName,
                   const std::string& _code, const std::string& _messageCodeError) override;
    void SendCrashReport(const std::string& _crashDetails,
                         const std::string& _messageError) override;
    void SetEventsUID(Dl_OnEvents onEvents, const std::string& _uId) override;
    void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                   float _value) override;

    void LoadTexture(const std::string& _url, Dl_OnLoadTexture onLoad) override;
    void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite onLoad) override;
    void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                    Dl_OnLoadSprite onLoad) override;
    void LoadImageBytes(const std::string& _url, Dl_OnLoadImage onLoad) override;

    // Pure: one custom event's JSON text,
    // {"U0":"NAME","U1":"SUB","U2":"EXTRA","U3":"VALUE","T":MS}. The strings
    // are JSON-escaped; the value is the shortest text that reads back as the
    // same float, in every locale (plain decimals from 1e-5 to 1e15).
    static std::string EventText(std::string_view _name, std::string_view _subName,
                                 std::string_view _extra, float _value, std::int64_t unixMs);
    // Pure: the crash report's "Details" and "Report" texts.
    static std::string CrashDetails(std::string_view _className, std::string_view _methodName,
                                    bool isWarning);
    static std::string CrashMessage(std::string_view _code, std::string_view _message);

private:
    explicit NetRequest(NetRequestDef def);
    ~NetRequest() override;

    PostParams GetPostInitOrGs(EAdUnitType::E _eAdUnitType, bool _isQueueReset) const;
    void CrashSend(const std::string& _className, const std::string& _methodName,
                   const std::string& _code, const std::string& _messageCodeError, bool isWarning);
    // The ad event fields and "RuleId" (showing and click).
    void SendRuleEvent(Commands::E command, EAdNetworkType::E _eAdNetworkType,
                       EAdUnitType::E _eAdUnitType, int _adUnitPrice, int _ruleId,
                       const std::string& _zeloAdId);
    void SendTo(Commands::E command, PostParams params, DL_OnReceive onReceive = {},
                std::any extra = {}, int timeoutMs = 0);
    PostParams SessionTimeParams(int _sessionTime) const;

    static NetRequest* mi_this;
    NetRequestDef m_def;
};

}  // namespace service

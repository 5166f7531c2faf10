/*
 * Declares the calls by which a caller reports ad activity, session time, ratings, installs and
 * crashes to the server and asks it for ad data. Every method declared here returns void, so an
 * outcome can come back only through a callback argument; a method without one gives its caller no
 * sign of success or failure. The base class lets one object take both requests and error reports.
 */
#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EAdUnitType.h"
#include "service/core/ICrashReporter.h"
#include "service/net/NetBase.h"

#include <string>

namespace service {

// The request builders, one per request of the protocol. Reached through
// NetRequest::_this(); error reports (CrashError, CrashWarn) come from
// ICrashReporter.
class INetRequest : public ICrashReporter {
public:
    virtual void OnInstallRefferer(const std::string& _installRefferer) = 0;
    virtual void OrvantInit(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                            const std::string& _eAdUnitTypeList, bool _isQueueReset) = 0;
    virtual void OrvantScenarioGet(DL_OnReceive onReceive, EAdUnitType::E _eAdUnitType,
                                   bool _isQueueReset) = 0;
    virtual void SendSessionTime(int _sessionTime) = 0;
    virtual void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                 int _adUnitPrice, const std::string& _zeloAdId) = 0;
    virtual void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                     int _adUnitPrice, const std::string& _zeloAdId,
                                     int _errorCode) = 0;
    // Price and rule id are neighbouring ints, so swapped arguments still compile; keep the price
    // first.
    virtual void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                  int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) = 0;
    // Price and ad id come before the unit type here, unlike in SendEventLoadFailed, so arguments
    // copied from that call must be reordered.
    virtual void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                       const std::string& _zeloAdId, EAdUnitType::E _eAdUnitType,
                                       const std::string& _messageError) = 0;
    virtual void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                int _adUnitPrice, int _ruleId, const std::string& _zeloAdId) = 0;
    virtual void SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E _eAdNetworkType,
                                   int _adUnitPrice, int _ruleId, const std::string& _zeloAdId,
                                   bool _isIgnore) = 0;
    virtual void SendRateAppResult(DL_OnReceive onReceive, int _rateResult) = 0;
    virtual void SendCrashReport(const std::string& _crashDetails,
                                 const std::string& _messageError) = 0;
    // The pipeline's SetEventsUID answers true or false when it tries to start the channel, but
    // returns without calling back while the channel is running.
    virtual void SetEventsUID(Dl_OnEvents onEvents, const std::string& _uId) = 0;
    virtual void AddEvents(const std::string& _name, const std::string& _subName,
                           const std::string& _extra, float _value) = 0;
};

}  // namespace service

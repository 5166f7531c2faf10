#pragma once

#include "service/ads/EAdUnitType.h"

#include <cstdint>
#include <string>

namespace service {

// The service layer's persistent memory, over the engine's preferences store.
// Every read goes to the store; missing keys read as their defaults.
class IdbLocal {
public:
    virtual ~IdbLocal() = default;

    // True until this install has reported its install referrer.
    virtual bool _firstStart() const = 0;
    // Marks the install as reported, whatever the value (no save).
    virtual void _firstStart(bool value) = 0;
    // The last non-empty client id (an advertising id: never logged).
    virtual std::string _clientID() const = 0;
    virtual void _clientID(const std::string& value) = 0;  // no save
    // Seconds of play between session reports; never stored below 10.
    virtual int _sessionPeriod() const = 0;
    virtual void _sessionPeriod(int value) = 0;
    virtual int _videoVolume() const = 0;
    virtual void _videoVolume(int value) = 0;
    virtual std::string _domenUrlClick() const = 0;
    virtual void _domenUrlClick(const std::string& value) = 0;
    virtual std::string _domenUrlImage() const = 0;
    virtual void _domenUrlImage(const std::string& value) = 0;
    virtual std::string _domenUrlVideo() const = 0;
    virtual void _domenUrlVideo(const std::string& value) = 0;
    // The fallback scenario queue (JSON) of one ad type; "" when none.
    virtual std::string GetScenarioRules(EAdUnitType::E type) const = 0;
    // The server's reward limits. The next-show time is Unix seconds; it is
    // kept as a 32-bit value (clamped, not wrapped).
    virtual void SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                               std::int64_t _rewardNextShowAvailable) = 0;
    virtual bool _isRewardAvailable() const = 0;
    // Seconds until the next reward may be shown (negative once passed).
    virtual int _isRewardTimeOk() const = 0;
};

}  // namespace service

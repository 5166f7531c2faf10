#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EGravity.h"

#include <string>

namespace service {

class RuleCrossData;

// What an ad unit drives: the plugin's ad unit (networks 3 and above, by id
// and price) or an own-network loader (networks 0 to 2, by creative). Each
// answers through the ad unit's IOnClientAdUnit on the main thread.
class IClientAdUnit {
public:
    virtual ~IClientAdUnit() = default;
    virtual void SetGravity(EGravity gravity) = 0;
    virtual void Load(const std::string& _adUnitId, int _adUnitPrice) = 0;
    virtual void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData,
                      int _ruleId) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace service

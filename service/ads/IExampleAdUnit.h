#pragma once

#include "service/ads/EAdUnitStatus.h"
#include "service/ads/EGravity.h"

namespace service {

class RuleCrossData;

// One network's ad unit for one ad type as its scenario and loader see it.
class IExampleAdUnit {
public:
    virtual ~IExampleAdUnit() = default;
    virtual EAdUnitStatus _eAdUnitStatus() const = 0;
    virtual void SetGravity(EGravity gravity) = 0;
    // `_ruleCrossData` is the creative of a cross-promotion rule, else null.
    virtual void Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) = 0;
    // Starts a show when the unit is ready; answers the status (_READY when a
    // show was started).
    virtual EAdUnitStatus Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace service

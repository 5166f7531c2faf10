#pragma once

#include "service/ads/EAdUnitType.h"

#include <array>
#include <string>

namespace service {

// One network's ids: its application id and, per ad type, the ad unit ids of
// the three price levels [low, medium, high].
class IAdUnitsData {
public:
    virtual ~IAdUnitsData() = default;
    virtual std::string GetAppId() const = 0;
    virtual std::array<std::string, 3> GetUnitType(EAdUnitType::E type) const = 0;
};

}  // namespace service

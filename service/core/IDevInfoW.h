#pragma once

#include <string>

namespace service {

// Completes the device data with the service plugin's client identity.
class IDevInfoW {
public:
    virtual ~IDevInfoW() = default;
    virtual void OnCreate(int _clientType, const std::string& _clientId,
                          const std::string& _operating_system_version,
                          const std::string& _bundle_code) = 0;
};

}  // namespace service

#pragma once

#include <string>

namespace service {

// The service plugin's answers. The plugin calls them on a thread of its own;
// Client re-posts every call to the main thread and hands it on through the
// same interface to the platform center.
class IOnCenter {
public:
    virtual ~IOnCenter() = default;
    virtual void OnChangeOrientation(int _screenOrientation) = 0;
    // `_clientId` is an advertising id: never log it.
    virtual void OnGetClientID(int _clientType, const std::string& _clientId,
                               const std::string& _operating_system_version,
                               const std::string& _bundle_code) = 0;
    virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
    virtual void OnCheckPermissionCamera(int _buttonResponse) = 0;
    virtual void OnCrashReport(const std::string& _crashDetails,
                               const std::string& _messageError) = 0;
};

}  // namespace service

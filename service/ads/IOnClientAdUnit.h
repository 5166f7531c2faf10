#pragma once

#include <string>

namespace service {

// What one ad unit hears from its network. The service plugin calls it on a
// thread of its own; ClientAdUnitType re-posts every call to the main thread
// and hands it on through the same interface to the ad unit.
class IOnClientAdUnit {
public:
    virtual ~IOnClientAdUnit() = default;
    virtual void OnLoaded() = 0;
    virtual void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) = 0;
    virtual void OnShowing() = 0;
    virtual void OnClicked() = 0;
    virtual void OnClosed() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnRewarded() = 0;
};

}  // namespace service

#pragma once

#include <string>

namespace service {

// One ad unit object of the service plugin (one ad type, one network). Called
// on the main thread; it answers through the IOnClientAdUnit it was made with,
// on the plugin's thread. What every plugin promises:
// - exactly one OnLoaded or OnFailedToLoad per Load;
// - one OnShowing per Show of a loaded ad; a Show that cannot show answers
//   OnFailedToLoad with _ERROR_SHOW_ERROR, so nobody waits for ever;
// - an interstitial or rewarded ad ends with OnClosed, then OnDestroy; a
//   reward earned is reported (OnRewarded) before OnClosed;
// - Destroy is silent (no OnDestroy follows it), and the unit may load again.
// Destroying the object cuts its listener: no callback arrives afterwards.
class IPluginAdUnit {
public:
    virtual ~IPluginAdUnit() = default;
    virtual void SetGravity(int _gravity) = 0;
    virtual void Load(const std::string& _adUnitId, int _adUnitPrice) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace service

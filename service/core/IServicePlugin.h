#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EContentRating.h"
#include "service/ads/EGravity.h"
#include "service/core/IPluginAdUnit.h"

#include <memory>
#include <string>

namespace service {

class IOnCenter;
class IOnClientAdUnit;

// How a plugin is made: the listener it answers (on its own thread), the
// testing flag and the app's content rating.
struct ServicePluginArgs {
    IOnCenter* listener = nullptr;
    bool isTesting = false;
    EContentRating contentRating = EContentRating::_CHILDREN;
};

// The service plugin: client identity, install referrer, orientation, banner
// height, ad network start-up, ad unit objects and app exit. Calls come on
// the main thread; answers go to the listener on the plugin's own thread.
// One OnGetClientID follows every GetClientID; GetInstallRefferer and
// ChangeOrientation are answered by OnGetInstallRefferer and
// OnChangeOrientation.
class IServicePlugin {
public:
    virtual ~IServicePlugin() = default;
    virtual void GetClientID() = 0;
    virtual void GetInstallRefferer(int _storeType) = 0;
    virtual void ChangeOrientation(int _screenOrientation) = 0;
    virtual void AddNetworkInit(int _eAdNetworkType, const std::string& _appId) = 0;
    // Pixels.
    virtual float BannerGetHeight() = 0;
    virtual void AppQuit() = 0;

    // The ad unit kinds of one network; null when the plugin has no such
    // network (the caller treats every load on it as failed).
    virtual std::unique_ptr<IPluginAdUnit> CreateBanner(EAdNetworkType::E network,
                                                        IOnClientAdUnit* listener,
                                                        EGravity gravity) = 0;
    virtual std::unique_ptr<IPluginAdUnit> CreateInterstitial(EAdNetworkType::E network,
                                                              IOnClientAdUnit* listener) = 0;
    virtual std::unique_ptr<IPluginAdUnit> CreateReward(EAdNetworkType::E network,
                                                        IOnClientAdUnit* listener) = 0;
};

}  // namespace service

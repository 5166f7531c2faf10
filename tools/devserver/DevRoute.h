#pragma once

#include <string>
#include <string_view>

namespace devserver {

// What a request asks for, by the protocol's paths.
enum class Endpoint {
    Init,          // POST .../api/init
    ScenarioGet,   // POST .../api/gs
    Reserve,       // GET  .../stat/init/<store>/<account>
    Session,       // POST .../api/session
    Install,       // POST .../api/install
    RateApp,       // POST .../api/ETRateApp
    AdEvent,       // POST .../api/ETAdLoaded, ETLoadFailed, ETShow, ETShowError, ETClick
    Reward,        // POST .../api/ETReward
    CrashReport,   // POST .../report
    CustomEvents,  // POST .../api/events
    Image,         // GET  .../img/<name>.png
    Video,         // GET  .../video/<name>.png (a clip: frames side by side)
    Unknown,
};

// A request path split into the server prefix (one optional leading segment,
// e.g. "scenario" or "custom01") and the protocol path behind it.
struct DevRoute {
    Endpoint endpoint = Endpoint::Unknown;
    std::string server;

    // Pure: the endpoint for a method and a path (query already removed).
    static DevRoute Resolve(std::string_view method, std::string_view path);
    static const char* Name(Endpoint endpoint);
    // The replies of these endpoints are gzip streams.
    static bool IsCompressed(Endpoint endpoint);
};

}  // namespace devserver

#pragma once

#include "engine/net/HttpClient.h"
#include "service/net/Commands.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Resources;
}

namespace service {

// Where the maker's servers are and how the service layer signs in to them.
// The values live in assets/config/net.json; a file named by the environment
// variable TOYGARAGE_NET_CONFIG overrides single keys for a run, and the
// program's --server URL points all six servers at one base (one path
// prefix per server, as the dev server expects).
//
//   { "servers": { "scenario": URL, "reserve": URL, "events": URL,
//                  "session": URL, "crash": URL, "customEvents": URL with "NN" },
//     "accountId": "...", "token": "...",
//     "http": { "connectTimeoutMs": 10000, "totalTimeoutMs": 30000,
//               "lowSpeedBytesPerSecond": 1, "lowSpeedSeconds": 15,
//               "maxReplyBytes": 8388608, "maxInflatedBytes": 4194304,
//               "initTimeoutMs": 5000 } }
//
// The account id and token are the ads settings' (editor-set values of the
// center's object); the assets file does not carry them, the override file
// may (the token is a secret: empty in the repository).
struct NetSettings {
    std::string scenarioUrl;
    std::string reserveUrl;
    std::string eventsUrl;
    std::string sessionUrl;
    std::string crashUrl;
    std::string customEventsUrl;  // "NN" is replaced by the server number "01" or "02"
    std::string accountId;
    std::string token;  // a secret: sent in the URL query, never logged
    eng::HttpLimits limits;
    // A gzip reply may inflate to this many bytes at most.
    std::size_t maxInflatedBytes = 4u << 20;
    // The start-up's init request and its reserve download together end
    // within this long, so the game is never held back by a stalling server.
    int initTimeoutMs = 5000;
    // No server at all ("--server off", a parent on a plane): every request
    // fails on the next frame without touching the network, so headless runs
    // keep the same timeline every time.
    bool offline = false;
    static constexpr std::string_view kOffline = "off";

    // The base URL of a command's server ("" for Server::None).
    const std::string& BaseUrl(Commands::Server server) const;
    // "?id=" + account id + "&token=" + token, both URL-encoded.
    std::string AuthToken() const;
    // Every base URL at `base` + "/" + the server's prefix ("scenario",
    // "reserve", "events", "session", "crash", "customNN").
    void PointAllAt(std::string_view base);

    // Pure: applies the keys of a settings text over `settings`. A bad value
    // keeps the earlier one and adds a line to `errors`; answers false only
    // when the text is not a JSON object.
    static bool Apply(std::string_view json, NetSettings& settings,
                      std::vector<std::string>& errors);
    // The settings of this run: the assets file, then the ads settings'
    // account id and token (when not empty), then the override file, then the
    // --server base. Every problem is logged and leaves the default.
    static NetSettings Load(const eng::Resources& resources, const std::string& accountId = {},
                            const std::string& token = {});

    // Percent-encodes all but the unreserved characters of RFC 3986.
    static std::string UrlEncode(std::string_view text);

    // Set once by the program from its command line: an http or https base,
    // or "off".
    static void SetServerOverride(std::string base);
    static const std::string& ServerOverride();
};

}  // namespace service

#pragma once

#include <cstddef>
#include <string_view>

namespace service {

// The protocol's commands: number, URL path and which server takes them.
struct Commands {
    enum E : int {
        _ORVANT_INIT = 0,
        _ORVANT_SCENARIO_GET = 1,
        _ORVANT_RESERVE = 2,
        _SESSION_TIME = 3,
        _EVENT_INSTALL = 4,
        _EVENT_RATE_APP = 5,
        _EVENT_ON_LOADED = 9,
        _EVENT_LOAD_FAILED = 10,
        _EVENT_SHOWING = 11,
        _EVENT_SHOW_ERROR = 12,
        _EVENT_CLICK = 13,
        _EVENT_REWARD = 14,
        _CRASH_REPORT = 15,
        _EVENTS = 16,
    };

    // The servers behind the base URLs of the settings.
    enum class Server { Scenario, Reserve, Events, Session, CrashReport, CustomEvents, None };

    // The URL path of a command; "" for the reserve download and for every
    // number that names no command.
    static std::string_view GetValue(int command);
    static Server GetServer(E command);
    // Whether the URL carries the "/api" prefix.
    static bool IsApi(E command);
    // The replies of these commands are asked for (and sent) gzip-compressed.
    static bool IsGzipReply(E command);

    // The largest reply text a command can have, on the wire and after
    // inflation: the scenario replies (init, gs, reserve) carry the ad
    // queues, every other reply is a short status. Anything larger is not a
    // reply of ours and is refused before it is parsed.
    static constexpr std::size_t kMaxScenarioReplyBytes = 64u << 10;
    static constexpr std::size_t kMaxStatusReplyBytes = 16u << 10;
    static std::size_t MaxReplyBytes(E command);
};

}  // namespace service

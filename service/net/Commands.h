#pragma once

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
};

}  // namespace service

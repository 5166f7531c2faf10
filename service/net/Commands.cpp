/*
 * Maps each protocol command to its URL path, its server, its reply form and its reply size limit.
 * The functions keep no state, and the later ones build on the earlier: IsApi asks GetServer, and
 * MaxReplyBytes asks IsGzipReply. A new command therefore needs its entry in both switches, or it
 * gets an empty path or no server.
 */
#include "service/net/Commands.h"

namespace service {

// Takes a plain int, so a number outside the enum is allowed and ends in the default.
std::string_view Commands::GetValue(int command) {
    switch (command) {
        case _ORVANT_INIT:
            return "/init";
        case _ORVANT_SCENARIO_GET:
            return "/gs";
        case _SESSION_TIME:
            return "/session";
        case _EVENT_INSTALL:
            return "/install";
        case _EVENT_RATE_APP:
            return "/ETRateApp";
        case _EVENT_ON_LOADED:
            return "/ETAdLoaded";
        case _EVENT_LOAD_FAILED:
            return "/ETLoadFailed";
        case _EVENT_SHOWING:
            return "/ETShow";
        case _EVENT_SHOW_ERROR:
            return "/ETShowError";
        case _EVENT_CLICK:
            return "/ETClick";
        case _EVENT_REWARD:
            return "/ETReward";
        case _CRASH_REPORT:
            return "/report";
        case _EVENTS:
            return "/events";
        default:
            return "";
    }
}

Commands::Server Commands::GetServer(E command) {
    switch (command) {
        case _ORVANT_INIT:
        case _ORVANT_SCENARIO_GET:
            return Server::Scenario;
        case _ORVANT_RESERVE:
            return Server::Reserve;
        case _SESSION_TIME:
            return Server::Session;
        case _EVENT_INSTALL:
        case _EVENT_RATE_APP:
        case _EVENT_ON_LOADED:
        case _EVENT_LOAD_FAILED:
        case _EVENT_SHOWING:
        case _EVENT_SHOW_ERROR:
        case _EVENT_CLICK:
        case _EVENT_REWARD:
            return Server::Events;
        case _CRASH_REPORT:
            return Server::CrashReport;
        case _EVENTS:
            return Server::CustomEvents;
    }
    // Reached only by a value cast from a number that names no command; IsApi then answers false
    // for it.
    return Server::None;
}

bool Commands::IsApi(E command) {
    return command != _ORVANT_RESERVE && command != _CRASH_REPORT &&
           GetServer(command) != Server::None;
}

bool Commands::IsGzipReply(E command) {
    return command == _ORVANT_INIT || command == _ORVANT_SCENARIO_GET || command == _ORVANT_RESERVE;
}

// The size limit follows the gzip answer: init, gs and reserve get 65536 bytes, everything else
// 16384, unknown commands included.
std::size_t Commands::MaxReplyBytes(E command) {
    return IsGzipReply(command) ? kMaxScenarioReplyBytes : kMaxStatusReplyBytes;
}

}  // namespace service

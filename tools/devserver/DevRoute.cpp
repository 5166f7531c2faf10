/*
 * Works out which endpoint a request's method and path mean, without any shared state. The path is
 * cut into segments, which are compared with the fixed shapes of the protocol. If the whole path
 * fits none, it is tried once more without its first segment, which then becomes the server name.
 */
#include "tools/devserver/DevRoute.h"

#include <vector>

namespace devserver {
namespace {

// The parts are views into `path` and live only as long as its text. Leading, doubled and trailing
// slashes add no empty parts: "//x/api/gs/" gives "x", "api", "gs".
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '/') {
            ++i;
            continue;
        }
        size_t end = path.find('/', i);
        if (end == std::string_view::npos) end = path.size();
        out.push_back(path.substr(i, end - i));
        i = end;
    }
    return out;
}

// The number of segments must fit exactly and the comparison is case-sensitive. Anything else is
// Unknown, which tells Resolve to try without the prefix.
Endpoint Match(std::string_view method, const std::vector<std::string_view>& s) {
    const bool post = method == "POST";
    const bool get = method == "GET";
    if (post && s.size() == 2 && s[0] == "api") {
        const std::string_view c = s[1];
        if (c == "init") return Endpoint::Init;
        if (c == "gs") return Endpoint::ScenarioGet;
        if (c == "session") return Endpoint::Session;
        if (c == "install") return Endpoint::Install;
        if (c == "ETRateApp") return Endpoint::RateApp;
        if (c == "ETReward") return Endpoint::Reward;
        if (c == "events") return Endpoint::CustomEvents;
        if (c == "ETAdLoaded" || c == "ETLoadFailed" || c == "ETShow" || c == "ETShowError" ||
            c == "ETClick") {
            return Endpoint::AdEvent;
        }
    }
    if (post && s.size() == 1 && s[0] == "report") return Endpoint::CrashReport;
    if (get && s.size() == 4 && s[0] == "stat" && s[1] == "init") return Endpoint::Reserve;
    // Requiring more than 4 characters demands a name before ".png" and keeps the substr offset
    // below from wrapping.
    if (get && s.size() == 2 && (s[0] == "img" || s[0] == "video") && s[1].size() > 4 &&
        s[1].substr(s[1].size() - 4) == ".png") {
        return s[0] == "img" ? Endpoint::Image : Endpoint::Video;
    }
    return Endpoint::Unknown;
}

}  // namespace

DevRoute DevRoute::Resolve(std::string_view method, std::string_view path) {
    std::vector<std::string_view> s = Segments(path);
    DevRoute route;
    route.endpoint = Match(method, s);
    // "/api/gs" matches at once and leaves the server empty, while "/custom01/api/gs" matches here
    // with server "custom01". Only one segment is dropped, so "/a/b/api/gs" stays Unknown.
    if (route.endpoint == Endpoint::Unknown && s.size() > 1) {
        std::vector<std::string_view> rest(s.begin() + 1, s.end());
        route.endpoint = Match(method, rest);
        if (route.endpoint != Endpoint::Unknown) route.server = std::string(s[0]);
    }
    return route;
}

const char* DevRoute::Name(Endpoint endpoint) {
    // There is no default case, so compilers can warn when a new endpoint lacks a name. The return
    // behind the switch covers values outside the enum.
    switch (endpoint) {
        case Endpoint::Init:
            return "init";
        case Endpoint::ScenarioGet:
            return "gs";
        case Endpoint::Reserve:
            return "reserve";
        case Endpoint::Session:
            return "session";
        case Endpoint::Install:
            return "install";
        case Endpoint::RateApp:
            return "rate";
        case Endpoint::AdEvent:
            return "adEvent";
        case Endpoint::Reward:
            return "reward";
        case Endpoint::CrashReport:
            return "crash";
        case Endpoint::CustomEvents:
            return "events";
        case Endpoint::Image:
            return "image";
        case Endpoint::Video:
            return "video";
        case Endpoint::Unknown:
            return "unknown";
    }
    return "unknown";
}

bool DevRoute::IsCompressed(Endpoint endpoint) {
    return endpoint == Endpoint::Init || endpoint == Endpoint::ScenarioGet ||
           endpoint == Endpoint::Reserve;
}

}  // namespace devserver

/*
 * Works out which servers a run talks to and with what limits. Load fills one NetSettings in
 * layers, each written over the one before: assets file, account id and token passed in, override
 * file, then the command line's server base. Apply parses a file's text and collects problems
 * instead of stopping at the first bad value. The server base lives in a static shared by the
 * process, so SetServerOverride must be called before Load to have an effect.
 */
#include "service/net/NetSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace service {
namespace {

// A function-local static is constructed on first use, so it does not depend on the initialization
// order of other files. An empty string means no override.
std::string& OverrideBase() {
    static std::string base;
    return base;
}

bool IsHttpUrl(std::string_view url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

std::string NetSettings::UrlEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for std::isalnum and would index
    // kHex out of range. Each byte is encoded on its own, so a space (0x20) becomes "%20" and a
    // two-byte UTF-8 letter becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

namespace {

struct ServerKey {
    const char* key;
    const char* prefix;
    std::string NetSettings::*field;
};

// Both Apply and PointAllAt walk this table, so a new server needs a row here as well as a case in
// BaseUrl.
constexpr ServerKey kServers[] = {
    {"scenario", "scenario", &NetSettings::scenarioUrl},
    {"reserve", "reserve", &NetSettings::reserveUrl},
    {"events", "events", &NetSettings::eventsUrl},
    {"session", "session", &NetSettings::sessionUrl},
    {"crash", "crash", &NetSettings::crashUrl},
    {"customEvents", "customNN", &NetSettings::customEventsUrl},
};

template <class T>
void ReadCount(const nlohmann::json& http, const char* key, T& target, long long min,
               std::vector<std::string>& errors) {
    auto it = http.find(key);
    if (it == http.end()) return;
    if (!it->is_number_integer() || it->get<long long>() < min) {
        errors.push_back(std::string("http.") + key + " must be a whole number from " +
                         std::to_string(min));
        return;
    }
    target = static_cast<T>(it->get<long long>());
}

}  // namespace

const std::string& NetSettings::BaseUrl(Commands::Server server) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::string kNone;
    switch (server) {
        case Commands::Server::Scenario:
            return scenarioUrl;
        case Commands::Server::Reserve:
            return reserveUrl;
        case Commands::Server::Events:
            return eventsUrl;
        case Commands::Server::Session:
            return sessionUrl;
        case Commands::Server::CrashReport:
            return crashUrl;
        case Commands::Server::CustomEvents:
            return customEventsUrl;
        case Commands::Server::None:
            break;
    }
    return kNone;
}

// Encoding keeps a reserved character inside its value: a token "a&b" goes out as "token=a%26b"
// instead of starting a new field.
std::string NetSettings::AuthToken() const {
    return "?id=" + UrlEncode(accountId) + "&token=" + UrlEncode(token);
}

void NetSettings::PointAllAt(std::string_view base) {
    std::string root(base);
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    for (const ServerKey& s : kServers)
        this->*s.field = root + "/" + s.prefix;
}

bool NetSettings::Apply(std::string_view json, NetSettings& settings,
                        std::vector<std::string>& errors) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so fails the check below.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        errors.push_back("the settings are not a JSON object");
        return false;
    }
    if (auto servers = j.find("servers"); servers != j.end()) {
        if (!servers->is_object()) {
            errors.push_back("servers must be an object");
        } else {
            for (const ServerKey& s : kServers) {
                auto it = servers->find(s.key);
                if (it == servers->end()) continue;
                // The type is tested first because get<std::string>() throws on anything but a
                // string.
                if (!it->is_string() || !IsHttpUrl(it->get<std::string>())) {
                    errors.push_back(std::string("servers.") + s.key +
                                     " must be an http or https URL");
                    continue;
                }
                settings.*s.field = it->get<std::string>();
            }
        }
    }
    for (auto [key, field] : {std::pair{"accountId", &NetSettings::accountId},
                              std::pair{"token", &NetSettings::token}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_string()) {
            errors.push_back(std::string(key) + " must be text");
            continue;
        }
        settings.*field = it->get<std::string>();
    }
    if (auto http = j.find("http"); http != j.end()) {
        if (!http->is_object()) {
            errors.push_back("http must be an object");
        } else {
            eng::HttpLimits& l = settings.limits;
            ReadCount(*http, "connectTimeoutMs", l.connectTimeoutMs, 1, errors);
            ReadCount(*http, "totalTimeoutMs", l.totalTimeoutMs, 1, errors);
            ReadCount(*http, "lowSpeedBytesPerSecond", l.lowSpeedBytesPerSecond, 1, errors);
            ReadCount(*http, "lowSpeedSeconds", l.lowSpeedSeconds, 1, errors);
            ReadCount(*http, "maxReplyBytes", l.maxReplyBytes, 1, errors);
            ReadCount(*http, "maxInflatedBytes", settings.maxInflatedBytes, 1, errors);
            ReadCount(*http, "initTimeoutMs", settings.initTimeoutMs, 1, errors);
        }
    }
    return true;
}

NetSettings NetSettings::Load(const eng::Resources& resources, const std::string& accountId,
                              const std::string& token) {
    NetSettings settings;
    auto applyFile = [&settings](const std::filesystem::path& file) {
        auto text = eng::Resources::ReadFile(file);
        if (!text) {
            eng::Log::Error("NetSettings: cannot read " + file.string());
            return;
        }
        std::vector<std::string> errors;
        NetSettings::Apply(*text, settings, errors);
        for (const std::string& e : errors) {
            eng::Log::Error("NetSettings: " + file.string() + ": " + e);
        }
    };
    applyFile(resources.assetsDir() / "config" / "net.json");
    // Placed between the two files so that the override file can still replace both values.
    if (!accountId.empty()) settings.accountId = accountId;
    if (!token.empty()) settings.token = token;
    // A variable that is set but empty counts as not set.
    if (const char* extra = std::getenv("TOYGARAGE_NET_CONFIG"); extra && *extra) applyFile(extra);
    // "off" only sets the flag and keeps the URLs; any other base replaces the server URLs from
    // the files.
    if (OverrideBase() == kOffline) {
        settings.offline = true;
    } else if (!OverrideBase().empty()) {
        settings.PointAllAt(OverrideBase());
    }
    // Checked after the last layer, so it judges the URL in use. A base from the command line
    // passes, as its prefix "customNN" contains the mark.
    if (settings.customEventsUrl.find("NN") == std::string::npos) {
        eng::Log::Warning("NetSettings: the custom-events URL has no \"NN\"; both servers are one");
    }
    return settings;
}

// A refused base leaves the earlier override in place, while an empty one clears it. Settings
// already loaded are not changed.
void NetSettings::SetServerOverride(std::string base) {
    if (!base.empty() && base != kOffline && !IsHttpUrl(base)) {
        eng::Log::Error("NetSettings: --server must be an http or https URL or \"off\", not " +
                        base);
        return;
    }
    OverrideBase() = std::move(base);
}

const std::string& NetSettings::ServerOverride() {
    return OverrideBase();
}

}  // namespace service

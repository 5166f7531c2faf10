/*
 * Reads fault rules from JSON text and picks the one that applies to a request. Parsing keeps no
 * state and checks the path, the fault name, the numbers and the body in turn, so the first
 * mistake decides the error text. Added rules go into a list behind a mutex, which lets one thread
 * add or clear them while another looks one up.
 */
#include "tools/devserver/FaultPlan.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace devserver {
namespace {

// Both directions of the name lookup read this table, so a new kind needs a row here: without one,
// Name gives "none" and ParseKind cannot find it.
constexpr std::pair<FaultKind, const char*> kNames[] = {
    {FaultKind::None, "none"},       {FaultKind::Status500, "500"},
    {FaultKind::Status404, "404"},   {FaultKind::Reset, "reset"},
    {FaultKind::Stall, "stall"},     {FaultKind::Empty, "empty"},
    {FaultKind::NotGzip, "notgzip"}, {FaultKind::CorruptGzip, "badgzip"},
    {FaultKind::BadJson, "badjson"}, {FaultKind::Delay, "delay"},
    {FaultKind::Reply, "reply"},
};

}  // namespace

const char* FaultRule::Name(FaultKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) return name;
    }
    return "none";
}

std::optional<FaultKind> FaultRule::ParseKind(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (name == n) return k;
    }
    return std::nullopt;
}

std::optional<FaultRule> FaultRule::Parse(std::string_view json, std::string& error) {
    // With exceptions off, broken text yields a discarded value, which is not an object and so
    // fails the next test.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        error = "a fault is a JSON object";
        return std::nullopt;
    }
    FaultRule rule;
    auto path = j.find("path");
    auto fault = j.find("fault");
    if (path == j.end() || !path->is_string() || path->get<std::string>().empty() ||
        path->get<std::string>()[0] != '/') {
        error = "\"path\" must be a path beginning with /";
        return std::nullopt;
    }
    rule.path = path->get<std::string>();
    if (fault == j.end() || !fault->is_string()) {
        error = "\"fault\" must be a fault name";
        return std::nullopt;
    }
    auto kind = ParseKind(fault->get<std::string>());
    if (!kind) {
        error = "unknown fault \"" + fault->get<std::string>() + "\"";
        return std::nullopt;
    }
    rule.kind = *kind;
    for (auto [key, target] : {std::pair{"first", &rule.first}, std::pair{"count", &rule.count},
                               std::pair{"delayMs", &rule.delayMs}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        // The upper bound keeps first + count in Covers at 2,000,000,000 or less, within a 32-bit
        // int. 2.0 and "2" are refused because neither is a JSON integer.
        if (!it->is_number_integer() || it->get<long long>() < 0 ||
            it->get<long long>() > 1'000'000'000) {
            error = std::string("\"") + key + "\" must be a whole number from 0";
            return std::nullopt;
        }
        *target = it->get<int>();
    }
    if (auto body = j.find("body"); body != j.end()) {
        if (!body->is_string()) {
            error = "\"body\" must be text";
            return std::nullopt;
        }
        rule.body = body->get<std::string>();
    }
    return rule;
}

void FaultPlan::Add(FaultRule rule) {
    std::lock_guard lock(mutex_);
    rules_.push_back(std::move(rule));
}

void FaultPlan::Clear() {
    std::lock_guard lock(mutex_);
    rules_.clear();
}

std::optional<FaultRule> FaultPlan::For(std::string_view path, int attempt) const {
    std::lock_guard lock(mutex_);
    // Newest first; a later rule that does not cover the attempt lets an older one for the same
    // path apply. The caller gets a copy, which stays valid after Clear.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
        if (it->path == path && it->Covers(attempt)) return *it;
    }
    return std::nullopt;
}

}  // namespace devserver

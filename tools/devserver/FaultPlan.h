#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

enum class FaultKind {
    None,
    Status500,
    Status404,
    Reset,        // the connection drops after the status line, before the body
    Stall,        // no answer until the server stops
    Empty,        // 200 with an empty body
    NotGzip,      // a compressed endpoint answers plain text
    CorruptGzip,  // gzip magic followed by garbage
    BadJson,      // a reply that is not JSON (compressed where the endpoint compresses)
    Delay,        // the normal reply after delayMs
    Reply,        // this body instead of the canned one
};

// A fault for the requests to one path (exact, without the query), from
// attempt `first` (1-based, counted per path) for `count` attempts (<= 0: all).
// Any fault waits delayMs first.
struct FaultRule {
    std::string path;
    FaultKind kind = FaultKind::None;
    int first = 1;
    int count = 0;
    int delayMs = 0;
    std::string body;  // for Reply

    bool Covers(int attempt) const {
        return attempt >= first && (count <= 0 || attempt < first + count);
    }
    static const char* Name(FaultKind kind);
    static std::optional<FaultKind> ParseKind(std::string_view name);
    // Pure: a rule from its JSON text, e.g.
    // {"path":"/scenario/api/init","fault":"500","first":1,"count":2}.
    static std::optional<FaultRule> Parse(std::string_view json, std::string& error);
};

// The faults on command; thread-safe. Later rules win over earlier ones.
class FaultPlan {
public:
    void Add(FaultRule rule);
    void Clear();
    // The rule for this path and attempt, if any.
    std::optional<FaultRule> For(std::string_view path, int attempt) const;

private:
    mutable std::mutex mutex_;
    std::vector<FaultRule> rules_;
};

}  // namespace devserver

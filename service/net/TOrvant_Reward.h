#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace service {

// The reward limits: nested in the init reply ("R") and the whole reply to
// the reward event.
struct TOrvant_Reward {
    bool I = false;      // ignore: nothing is applied
    int D = 0;           // most rewarded ads per day (below 0: unlimited)
    int S = 0;           // rewarded ads shown in the last 24 hours
    std::int64_t N = 0;  // Unix seconds of the reward time check

    static TOrvant_Reward FromJson(const nlohmann::json& o);

    // Unless "I", the local store's reward data.
    void Apply() const;

    // Reads and applies the reward event's reply; a reply that cannot be read
    // is reported ("TOrvant_Reward", "Parse", "401") and changes nothing.
    static void Parse(std::string_view _json);
};

}  // namespace service

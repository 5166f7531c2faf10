#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace service {

// The reply to a custom-events batch: {"Result": n}, the number of events the
// server has taken.
struct TEvents {
    int Result = 0;

    static TEvents FromJson(const nlohmann::json& o);

    // The "Result" value (0 when absent). A text that cannot be read is
    // reported ("TEvents", "Parse", "401") and answers 0.
    static int Parse(std::string_view _json);
};

}  // namespace service

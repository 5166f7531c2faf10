#pragma once

#include "service/net/TGlobalSetting.h"
#include "service/net/TOrvant_Reward.h"
#include "service/net/TRate.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace service {

// The reply to the init request (and the reserve file). Its scenario queues
// "Q" are read separately (TOrvant_Scenario).
struct TOrvant_Init {
    // Absent (or null) when the reply does not carry them: then nothing of
    // them is applied, rather than defaults that would wipe what is stored.
    std::optional<TGlobalSetting> G;
    std::optional<TOrvant_Reward> R;
    TRate A;        // read, never applied from this reply
    std::string E;  // error text: when not empty nothing is applied

    static TOrvant_Init FromJson(const nlohmann::json& o);

    // Unless "E": the reward limits, then the global settings.
    void Apply() const;

    // Reads and applies; false (logged, nothing applied) when the text
    // cannot be read. An "E" text still counts as read.
    static bool Parse(std::string_view _json);
};

}  // namespace service

#include "service/net/TEvents.h"

#include "service/core/CrashReports.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <stdexcept>

namespace service {

int TEvents::Parse(std::string_view _json) {
    try {
        nlohmann::json j = nlohmann::json::parse(_json);
        if (!j.is_object()) throw std::runtime_error("the reply is not a JSON object");
        TEvents reply;
        if (auto it = j.find("Result"); it != j.end()) {
            if (!it->is_number_integer())
                throw std::runtime_error("\"Result\" is not a whole number");
            const bool big = it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX;
            long long n = big ? 0 : it->get<long long>();
            if (big || n < INT_MIN || n > INT_MAX)
                throw std::runtime_error("\"Result\" is out of range");
            reply.Result = static_cast<int>(n);
        }
        return reply.Result;
    } catch (const std::exception& e) {
        CrashReports::CrashError("TEvents", "Parse", "401", e.what());
        return 0;
    }
}

}  // namespace service

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <string>
#include <string_view>

namespace service {

// The reply to a rating result; -1 marks a field the server did not send.
// Apply keeps the last reply's values for the run (they end with the engine).
struct TRate {
    int N = -1;  // when the rate dialog may show next
    int Q = -1;  // the rate question id
    int R = -1;  // the fewest stars that count as a good rating

    static TRate FromJson(const nlohmann::json& o);

    void Apply() const;

    // The rate result request's callback: logs the text, reads and applies
    // it. A reply that cannot be read is reported ("TRate", "Parse", "401")
    // and changes nothing.
    static void Parse(const std::string& _json, const std::any& _object);

    // All -1 until the first rate reply; the star count is then "R", or 2
    // when "R" is 0 or less.
    static int _RATE_APP_TIME_SHOW_NEXT() { return m_timeShowNext; }
    static int _QID() { return m_qid; }
    static int _MIN_COUNT_STAR_FOR_SHOW() { return m_minCountStar; }

private:
    inline static int m_timeShowNext = -1;
    inline static int m_qid = -1;
    inline static int m_minCountStar = -1;
    inline static bool m_resetPending = false;
};

}  // namespace service

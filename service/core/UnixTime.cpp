/*
 * Wall-clock readings in whole seconds or milliseconds since the system clock's epoch, and a clamp
 * for values kept in 32-bit fields.
 */
#include "service/core/UnixTime.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace service {

std::int64_t UnixTimeSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t UnixTimeMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t NarrowToInt32(std::int64_t value) {
    // 3000000000 becomes 2147483647 and -3000000000 becomes -2147483648.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace service

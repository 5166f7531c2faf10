#pragma once

#include <cstdint>
#include <functional>

namespace service {

// Whole seconds since 1970-01-01 00:00 UTC, in 64 bits so that nothing
// overflows in 2038; values narrow to 32 bits only where the stored formats
// require it.
using UnixClock = std::function<std::int64_t()>;

// The wall clock.
std::int64_t UnixTimeSeconds();
std::int64_t UnixTimeMilliseconds();

// A 64-bit value narrowed for a 32-bit stored field: clamped, never wrapped.
std::int32_t NarrowToInt32(std::int64_t value);

}  // namespace service

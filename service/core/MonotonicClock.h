#pragma once

#include <cstdint>

namespace service {

// The time for locks, waits and gates: the engine's game clock, which never
// jumps when the device's clock is changed and is simulated in headless runs,
// so a gate opens on the same frame every run. Unix time (UnixTime.h) stays
// for what is stored or sent. Without an engine (tools), a steady clock.
std::int64_t MonotonicMilliseconds();
std::int64_t MonotonicSeconds();

}  // namespace service

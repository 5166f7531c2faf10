/*
 * Reads the engine's clock in ticks, or a steady clock without an engine, and cuts the result to
 * whole units.
 */
#include "service/core/MonotonicClock.h"

#include "engine/core/Engine.h"

#include <chrono>

namespace service {

std::int64_t MonotonicMilliseconds() {
    if (const eng::Engine* engine = eng::Engine::TryGet())
        return engine->clock().Now() / (eng::Clock::kTicksPerSecond / 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t MonotonicSeconds() {
    // Integer division drops the rest: 1999 ms gives 1.
    return MonotonicMilliseconds() / 1000;
}

}  // namespace service

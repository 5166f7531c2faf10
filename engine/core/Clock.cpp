/*
 * Rounds seconds to ticks and splits each clamped frame into fixed steps, carrying the remainder
 * over.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace eng {

Clock::Ticks Clock::ToTicks(double seconds) {
    if (!(seconds > 0)) return 0;  // also catches NaN
    return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond));
}

int Clock::BeginFrame(Ticks frameTicks) {
    frameTicks = std::clamp<Ticks>(frameTicks, 0, kMaxFrame);
    // Adds the previous frame's length, so the first frame starts at 0.
    if (frame_ >= 0) now_ += frameTicks_;
    ++frame_;
    frameTicks_ = frameTicks;
    deltaTime_ = static_cast<float>(ToSeconds(frameTicks));
    fixedAccumulator_ += frameTicks;
    // Two 16000-tick frames give 0 steps, then 1 with 12000 left.
    int steps = static_cast<int>(fixedAccumulator_ / kFixedStep);
    fixedAccumulator_ -= static_cast<Ticks>(steps) * kFixedStep;
    return steps;
}

}  // namespace eng

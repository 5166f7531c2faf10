#pragma once

#include <cstdint>

namespace eng {

// Game time counted in integer ticks (microseconds). Frame times are whole
// ticks, so a run with the same frame times fires every wait on the same frame.
class Clock {
public:
    using Ticks = std::int64_t;
    static constexpr Ticks kTicksPerSecond = 1'000'000;
    static constexpr Ticks kFixedStep = 20'000;  // 0.02 s physics step
    // A frame longer than this is cut down, so a stall (debugger, slow disk)
    // does not fast-forward the game or spiral the physics.
    static constexpr Ticks kMaxFrame = 100'000;

    static Ticks ToTicks(double seconds);
    static double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

    // Begins the next frame with the given length (clamped to [0, kMaxFrame]).
    // Returns the number of fixed steps due in this frame.
    int BeginFrame(Ticks frameTicks);

    Ticks Now() const { return now_; }
    Ticks FrameTicks() const { return frameTicks_; }
    std::int64_t FrameCount() const { return frame_; }
    // Seconds since start at the beginning of the current frame.
    double Time() const { return ToSeconds(now_); }
    // Length of the current frame; during fixed updates, the fixed step.
    float DeltaTime() const { return inFixed_ ? FixedDeltaTime() : deltaTime_; }
    float UnscaledFrameTime() const { return deltaTime_; }
    static float FixedDeltaTime() { return static_cast<float>(ToSeconds(kFixedStep)); }

    void SetInFixedStep(bool inFixed) { inFixed_ = inFixed; }
    bool InFixedStep() const { return inFixed_; }

    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }

private:
    Ticks now_ = 0;
    Ticks frameTicks_ = 0;
    Ticks fixedAccumulator_ = 0;
    std::int64_t frame_ = -1;
    float deltaTime_ = 0;
    bool inFixed_ = false;
    bool paused_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace eng

#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Behaviour;

struct SequenceEntry {
    enum class Wait { None, Frame, Time, Sequence };

    std::uint64_t id = 0;
    std::string name;
    Behaviour* host = nullptr;
    Sequence::Handle coroutine{};
    Wait wait = Wait::None;
    std::int64_t resumeFrame = 0;
    Clock::Ticks resumeTick = 0;
    std::uint64_t waitingOn = 0;
    bool running = false;  // inside resume() right now
    bool stopRequested = false;
    bool finished = false;  // ended or stopped; frame destroyed
    SequenceScheduler* scheduler = nullptr;
};

// Runs the timed sequences of all behaviours. Sequences are resumed once per
// frame in the order they were started; a sequence waiting for another resumes
// in the same pass, right after the other one ends.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait; answers its handle.
    SequenceHandle Start(Behaviour* host, Sequence sequence, std::string_view name);
    void Stop(SequenceHandle handle);
    void StopByName(const Behaviour* host, std::string_view name);
    void StopAll(const Behaviour* host);
    void StopEverything();

    // The frame's pass: resumes every sequence whose wait is over.
    void Tick();

    bool IsRunning(std::uint64_t id) const;
    size_t RunningCount() const;
    size_t CountOn(const Behaviour* host) const;

    // Used by the awaitables.
    void WaitFrameFor(SequenceEntry& entry);
    void WaitSecondsFor(SequenceEntry& entry, float seconds);
    void WaitSequenceFor(SequenceEntry& entry, std::uint64_t target);
    const Clock& clock() const { return clock_; }

private:
    SequenceEntry* Find(std::uint64_t id) const;
    void Resume(SequenceEntry& entry);
    void Finish(SequenceEntry& entry);
    void RequestStop(SequenceEntry& entry);
    void DrainReady();
    void Compact();
    bool Due(const SequenceEntry& entry) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    std::deque<std::uint64_t> ready_;  // woken waiters, resumed in order
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace eng

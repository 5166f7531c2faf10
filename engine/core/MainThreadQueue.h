#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions posted from any thread run on the main thread at the start of the
// next frame. Drain() runs a snapshot: actions posted while it runs wait for
// the next frame, so a callback that re-posts itself cannot starve the frame.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Runs every action posted before the call; returns how many ran.
    int Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Action> pending_;
};

}  // namespace eng

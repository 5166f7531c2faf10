/*
 * Queues callables under a mutex and runs them outside it, in posting order, on whichever thread
 * calls Drain().
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>

namespace eng {

void MainThreadQueue::Post(Action action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

int MainThreadQueue::Drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch empties the queue and ends the lock before any action runs, so an
        // action may call Post() without deadlocking.
        batch.swap(pending_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: action threw: ") + e.what());
        }
    }
    return static_cast<int>(batch.size());
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace eng

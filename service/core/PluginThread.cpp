/*
 * Runs queued work on one worker thread, one item at a time. Post adds under the mutex and wakes
 * Run; the destructor sets the stop flag, empties the queue and joins, so an item already running
 * is finished first.
 */
#include "service/core/PluginThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace service {

// thread_ is declared last, so the mutex, the conditions and the flags exist before Run uses them.
PluginThread::PluginThread() : thread_([this] { Run(); }) {}

PluginThread::~PluginThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        work_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void PluginThread::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void PluginThread::WaitIdle() {
    if (OnThisThread()) return;  // would wait for itself
    std::unique_lock lock(mutex_);
    // busy_ covers the item already taken off the queue but still running.
    idle_.wait(lock, [this] { return stop_ || (work_.empty() && !busy_); });
}

void PluginThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !work_.empty(); });
        if (stop_) break;
        auto work = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        // Released during the call, so that work may itself call Post without a deadlock.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("PluginThread: callback threw: ") + e.what());
        }
        lock.lock();
        busy_ = false;
        if (work_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace service

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace service {

// The thread a plugin calls back on: runs posted work in order. Work still
// queued when the thread is destroyed is dropped.
class PluginThread {
public:
    PluginThread();
    ~PluginThread();
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    void Post(std::function<void()> work);
    // Blocks until everything posted before the call has run (tests, and
    // hand-overs that must be complete).
    void WaitIdle();
    bool OnThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace service

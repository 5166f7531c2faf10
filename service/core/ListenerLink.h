#pragma once

#include <mutex>

namespace service {

// A listener reached from another thread that its owner can cut at any time.
// Cut waits for a call in progress, so once it returns the listener hears
// nothing more. Listeners called through a link must not block (they only
// post to the main-thread queue).
template <class T>
class ListenerLink {
public:
    explicit ListenerLink(T* target) : target_(target) {}

    template <class F>
    void Call(F&& call) {
        std::lock_guard lock(mutex_);
        if (target_) call(*target_);
    }
    void Cut() {
        std::lock_guard lock(mutex_);
        target_ = nullptr;
    }

private:
    std::mutex mutex_;
    T* target_;
};

}  // namespace service

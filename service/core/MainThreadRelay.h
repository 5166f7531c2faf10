#pragma once

#include <functional>
#include <memory>

namespace eng {
class MainThreadQueue;
}

namespace service {

// Hands work from a plugin thread to the main thread, through the current
// engine's main-thread queue. Work still queued when the relay goes is
// dropped when it comes up. Made and destroyed on the main thread, while the
// engine lives; Post may be called from any thread in between.
class MainThreadRelay {
public:
    MainThreadRelay();
    ~MainThreadRelay() = default;
    MainThreadRelay(const MainThreadRelay&) = delete;
    MainThreadRelay& operator=(const MainThreadRelay&) = delete;

    void Post(std::function<void()> work) const;

private:
    eng::MainThreadQueue* queue_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace service

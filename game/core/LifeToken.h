#pragma once

#include <memory>
#include <utility>

namespace game {

// Lets a callback held by someone else (the service layer, the fader) notice
// that the component that gave it has gone, so it does nothing instead of
// touching freed memory.
class LifeToken {
public:
    // Wraps `f` so that it runs only while this token lives.
    template <class F>
    auto Guard(F f) const {
        return [alive = std::weak_ptr<int>(m_alive), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }
    void End() { m_alive.reset(); }

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace game

#pragma once

#include <functional>

namespace service {

// The parental gate as other screens use it: ask the question, hear whether
// an adult answered it (true) or closed the gate (false).
class IFrameParentControl {
public:
    using OnResult = std::function<void(bool ok)>;
    virtual ~IFrameParentControl() = default;
    // Shows the gate with a new question; `onResult` hears the outcome once,
    // after the gate has slid out. A call while the gate is up only replaces
    // the listener.
    virtual void Ask(OnResult onResult) = 0;
};

}  // namespace service

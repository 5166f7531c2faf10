#pragma once

#include <functional>

namespace service {

using OnFader = std::function<void()>;

// The service fader: a black sheet in front of everything, shared by every
// scene of the run.
class IFader {
public:
    virtual ~IFader() = default;

    // Fades from black to clear, then calls onFader100 (when set).
    virtual void StartingFrom50(OnFader onFader100) = 0;

    static IFader* _this() { return mi_this; }
    // Called by the live fader when it starts and (with null) when it goes.
    static void SetThis(IFader* fader) { mi_this = fader; }

private:
    inline static IFader* mi_this = nullptr;
};

}  // namespace service

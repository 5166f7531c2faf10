#pragma once

#include <functional>

namespace service {

// Callback of a fade; no arguments.
using OnFader = std::function<void()>;

// The service fader: a black sheet in front of everything, shared by every
// scene of the run.
class IFader {
public:
    virtual ~IFader() = default;

    // Fades from clear to black, then calls onFader50 (when set).
    virtual void StartingTo50(OnFader onFader50) = 0;
    // Fades from black to clear, hides the sheet, then calls onFader100.
    virtual void StartingFrom50(OnFader onFader100) = 0;
    // To black (onFader50), then back to clear (onFader100).
    virtual void StartingTo100(OnFader onFader50, OnFader onFader100) = 0;
    // StartingFrom50 when the screen is black; otherwise calls onFader at once.
    virtual void BlackToTransparent(OnFader onFader) = 0;

    static IFader* _this() { return mi_this; }
    // Called by the live fader when it starts and (with null) when it goes.
    static void SetThis(IFader* fader) { mi_this = fader; }

private:
    inline static IFader* mi_this = nullptr;
};

}  // namespace service

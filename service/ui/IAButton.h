#pragma once

#include <functional>

namespace service {

class AButton;

// A click callback: the button pressed.
using OnClick = std::function<void(AButton&)>;

class IAButton {
public:
    virtual ~IAButton() = default;
    // Presses the button; `callback` hears the click when the press is done.
    virtual void Click(OnClick callback) = 0;
};

}  // namespace service

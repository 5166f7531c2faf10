#pragma once

#include "service/core/ZeloDelegates.h"

namespace service {

// The settings screen as the service center opens it.
class ILayoutSettings {
public:
    virtual ~ILayoutSettings() = default;
    // Opens the screen behind the service fader, the parental gate first:
    // onClosed(false) at black before it shows, onClosed(true) at black
    // after it hides, onFinish when the fade back to the game has ended.
    virtual void Show(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) = 0;
};

}  // namespace service

#pragma once

#include "service/core/ZeloDelegates.h"

namespace service {

// The service center as the game sees it: the player's switches, the settings
// screen and quitting.
class IZeloCenter {
public:
    virtual ~IZeloCenter() = default;

    // The player's music and sound switches; true when switched on.
    virtual bool GetMusic() = 0;
    virtual bool GetSound() = 0;
    // Opens the settings screen behind a fade: _onZeloSettingClosed(false) at
    // black before it shows, (true) at black after it hides; _onZeloFinish
    // when the fade back to the game has ended.
    virtual void LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                                  DL_OnZeloDone _onZeloFinish) = 0;
    virtual void AppQuit() = 0;
};

}  // namespace service

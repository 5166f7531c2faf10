#pragma once

#include "service/core/ZeloDelegates.h"

#include <string>

namespace eng {
class Behaviour;
}

namespace service {

// The service center as the game and the service screens see it: the
// player's switches, the settings screen, device data, orientation, custom
// events and quitting.
class IZeloCenter {
public:
    virtual ~IZeloCenter() = default;

    // Where every timed sequence of the service layer runs.
    virtual eng::Behaviour* _sequenceHost() = 0;
    // The player's music and sound switches; true when switched on.
    virtual bool GetMusic() = 0;
    virtual bool GetSound() = 0;
    // The language id chosen in the service layer's localisation.
    virtual int GetLanguage() = 0;
    // Opens the settings screen behind a fade: _onZeloSettingClosed(false) at
    // black before it shows, (true) at black after it hides; _onZeloFinish
    // when the fade back to the game has ended.
    virtual void LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                                  DL_OnZeloDone _onZeloFinish) = 0;
    // Answers at once with the device data; nothing before it exists.
    virtual void GetData(DL_OnGetData _onGetData) = 0;
    virtual void ChangeOrientation(int _screenOrientation) = 0;
    // A custom event; dropped unless the events channel runs.
    virtual void AddEvents(const std::string& _name, const std::string& _subName,
                           const std::string& _extra, float _value) = 0;
    virtual void AppQuit() = 0;
};

}  // namespace service

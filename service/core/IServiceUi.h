#pragma once

#include "service/core/ZeloDelegates.h"

namespace service {

// The service screens as the center reaches them: the layout registry on a
// child of the center's object (which brings the service fader and the
// localisation) and the screens made on first use (settings, rate and quit
// dialogs). The center finds the component that implements this on its
// children and initialises it in its start-up, after the platform center.
class IServiceUi {
public:
    virtual ~IServiceUi() = default;
    // Initialises the fader, the localisation and the views; once.
    virtual void Init() = 0;
    // The plugin's orientation answer.
    virtual void ChangeOrientation(int _screenOrientation) = 0;
    // The language id chosen in the service layer's localisation.
    virtual int GetLanguage() = 0;
    // The settings screen: closed(false) when it has come up, closed(true)
    // when it starts to close, finish after the closing fade.
    virtual void LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                                  DL_OnZeloDone _onZeloFinish) = 0;
    // True when the rate dialog was opened now, false when it was open.
    virtual bool RateApp(DL_OnButtonResponce _onButtonResponce) = 0;
    virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};

}  // namespace service

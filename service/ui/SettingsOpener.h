#pragma once

#include "service/core/ZeloDelegates.h"

#include <vector>

namespace service {

// The way into the settings screen behind the service fader, one screen at a
// time: fade to black, closed(false), fade back, the parental gate; a right
// answer shows the screen, the gate's close button closes it. Closing: fade
// to black, hide, closed(true), fade back, finish. Until the real settings
// screen exists it opens the sample layout (LayoutSample).
//
// A call while a screen is opening, open or closing does not start a second
// one: its callbacks join the running screen's and hear the answers still to
// come (the answers already given it hears at once), so every caller gets
// each answer once and nothing is left waiting.
class SettingsOpener {
public:
    enum class State { closed, opening, open, closing };

    void LoadScenaSetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish);
    State state() const { return m_state; }

private:
    void OnCloseButton();
    void AnswerClosed(bool status);
    void Finish();

    State m_state = State::closed;
    bool m_answeredOpen = false;   // closed(false) has been answered
    bool m_answeredClose = false;  // closed(true) has been answered
    std::vector<DL_OnZeloSettingClosed> m_onClosed;
    std::vector<DL_OnZeloDone> m_onFinish;
};

}  // namespace service

#pragma once

#include "service/core/ZeloDelegates.h"

#include <functional>
#include <vector>

namespace service {

class LayoutSettings;

// The way into the settings screen (LayoutSettings) behind the service
// fader, one screen at a time: banner paused, touch blockers on, fade to
// black, closed(false), the screen appears, fade back, the parental gate; a
// right answer shows the settings page, the gate's close button closes.
// Closing: fade to black, the screen goes, closed(true), fade back, banner
// resumed, blockers off, finish.
//
// A call while a screen is opening, open or closing does not start a second
// one: its callbacks join the running screen's and hear the answers still to
// come (the answers already given it hears at once), so every caller gets
// each answer once and nothing is left waiting.
class SettingsOpener {
public:
    enum class State { closed, opening, open, closing };

    // Pauses (true) or resumes (false) the banner while the screen is up and
    // answers whether a banner is on screen afterwards. Set by whoever owns
    // the banner; while unset the banner is left alone.
    using BannerPause = std::function<bool(bool pause)>;
    static void SetBannerPause(BannerPause pause) { ms_bannerPause = std::move(pause); }

    void LoadScenaSetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish);
    State state() const { return m_state; }

private:
    void OnCloseButton();
    void AnswerClosed(bool status);
    void Finish();
    static void PauseBanner(bool pause);

    State m_state = State::closed;
    bool m_answeredOpen = false;   // closed(false) has been answered
    bool m_answeredClose = false;  // closed(true) has been answered
    std::vector<DL_OnZeloSettingClosed> m_onClosed;
    std::vector<DL_OnZeloDone> m_onFinish;
    inline static BannerPause ms_bannerPause;
};

}  // namespace service

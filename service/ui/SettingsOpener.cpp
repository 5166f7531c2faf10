/*
 * Takes the settings screen through closed, opening, open and closing, each step started from the
 * callback of the fade before it. LoadScenaSetting collects the callers' callbacks, and
 * AnswerClosed and Finish deliver them. The two answered flags record what the present run has
 * already told its callers, so a caller that joins late can be brought up to date.
 */
#include "service/ui/SettingsOpener.h"

#include "engine/core/Log.h"
#include "service/ads/IDizoRiz.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/IFader.h"
#include "service/ui/LayoutSettings.h"

namespace service {

void SettingsOpener::LoadScenaSetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) {
    if (m_state != State::closed) {
        eng::Log::Info(
            "SettingsOpener: LoadScenaSetting: a settings screen is already up; "
            "the call joins it");
        // The answers already given are replayed before the callback is stored. A caller joining
        // while the screen is open hears false now and true when it closes.
        if (onClosed && m_answeredOpen) onClosed(false);
        if (onClosed && m_answeredClose) onClosed(true);
        if (onClosed) m_onClosed.push_back(std::move(onClosed));
        if (onFinish) m_onFinish.push_back(std::move(onFinish));
        return;
    }
    if (onClosed) m_onClosed.push_back(std::move(onClosed));
    if (onFinish) m_onFinish.push_back(std::move(onFinish));
    LayoutSettings::Create();
    IFader* fader = IFader::_this();
    LayoutSettings* screen = LayoutSettings::Instance();
    if (!fader || !screen) {
        // A missing screen has been logged where its template was looked for:
        // one error line, and the caller is never left waiting.
        if (!fader) {
            eng::Log::Error(
                "SettingsOpener: LoadScenaSetting: ERROR : no service fader; closed at once");
        } else {
            eng::Log::Info("SettingsOpener: LoadScenaSetting: no settings screen; closed at once");
        }
        AnswerClosed(false);
        AnswerClosed(true);
        Finish();
        return;
    }
    m_state = State::opening;
    m_answeredOpen = m_answeredClose = false;
    PauseBanner(true);
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(true);
    fader->StartingTo50([this, fader, screen] {
        AnswerClosed(false);
        screen->Open([this] { OnCloseButton(); });
        fader->StartingFrom50([this, screen] {
            // The close button works from Open onwards, so closing may have begun during this
            // fade; the state must then stay closing and the gate stay away.
            if (m_state != State::opening) return;
            m_state = State::open;
            // Every opening asks an adult first.
            screen->ShowParentControl();
        });
    });
}

void SettingsOpener::OnCloseButton() {
    if (m_state == State::closing || m_state == State::closed) return;
    m_state = State::closing;
    IFader* fader = IFader::_this();
    if (!fader) return;
    fader->StartingTo50([this, fader] {
        if (LayoutSettings* screen = LayoutSettings::Instance()) screen->Close();
        AnswerClosed(true);
        fader->StartingFrom50([this] {
            PauseBanner(false);
            if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
                blockers->SetFullScreen(false);
            Finish();
        });
    });
}

void SettingsOpener::PauseBanner(bool pause) {
    if (!ms_bannerPause) return;
    const bool shows = ms_bannerPause(pause);
    if (IDizoRiz* ads = IDizoRiz::_this()) ads->BannerSetFon(shows);
}

// The flag is set before the callbacks run. A callback that calls LoadScenaSetting meanwhile gets
// this status at once and is not in the copy, so it does not hear it twice.
void SettingsOpener::AnswerClosed(bool status) {
    (status ? m_answeredClose : m_answeredOpen) = true;
    // A copy: a callback may open the settings again.
    const std::vector<DL_OnZeloSettingClosed> callbacks = m_onClosed;
    for (const DL_OnZeloSettingClosed& callback : callbacks)
        callback(status);
}

// The lists are emptied and the state is closed before the first callback runs, so a callback that
// asks for the settings again starts a new run instead of joining the finished one.
void SettingsOpener::Finish() {
    std::vector<DL_OnZeloDone> finish;
    finish.swap(m_onFinish);
    m_onClosed.clear();
    m_state = State::closed;
    m_answeredOpen = m_answeredClose = false;
    for (const DL_OnZeloDone& callback : finish)
        callback();
}

}  // namespace service

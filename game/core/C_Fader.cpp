/*
 * Runs the fade as a state machine in Update: m_isOn darkens the sheet, black with a callback
 * waiting runs the callbacks and asks for the interstitial, and m_isOn false clears the sheet and
 * then switches the object off. The step moves by delta time, so a full fade takes about a second
 * each way. From the request until the close, Update is disabled and f_OnInterstitialClosed is
 * what starts the fade back.
 */
#include "game/core/C_Fader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Sound.h"
#include "service/ads/IDizoRiz.h"

#include <algorithm>

namespace game {

void C_Fader::OnCreate() {
    if (!mc_this) mc_this = this;
    if (!m_spRen) m_spRen = gameObject().GetComponent<eng::SpriteRenderer>();
    if (!m_spRen) {
        eng::Log::Error("C_Fader: OnCreate: ERROR : '" + gameObject().Path() +
                        "' has no sprite renderer (m_spRen); the switches are not covered");
    }
    if (ac_color.Empty()) {
        eng::Log::Error("C_Fader: OnCreate: ERROR : '" + gameObject().Path() +
                        "' has no fade curve (ac_color); using a straight fade");
        ac_color = eng::Curve::Linear(0, 1);
    }
}

void C_Fader::OnRemove() {
    // The callbacks handed to the ads facade are guarded by this token, and one of them uses this
    // object.
    m_life.End();
    if (mc_this == this) mc_this = nullptr;
}

void C_Fader::f_Init() {
    m_step = 0;
    m_isOn = false;
    f_SetAlpha(0);
    gameObject().SetActive(false);
}

void C_Fader::f_SetAlpha(float alpha) {
    m_alpha = alpha;
    if (m_spRen) m_spRen->color.a = alpha;
}

void C_Fader::f_Show(f_ActivWorkFader _onFaderShow) {
    if (_onFaderShow) {
        if (mf_activWorkFader) {
            // Both run at black, in the order asked.
            mf_activWorkFader = [first = std::move(mf_activWorkFader),
                                 then = std::move(_onFaderShow)] {
                first();
                then();
            };
        } else {
            mf_activWorkFader = std::move(_onFaderShow);
        }
    }
    if (m_waitAd) return;
    // From where the fade is: a request while fading back does not jump to clear.
    m_step = std::clamp(m_step, 0.0f, 1.0f);
    m_isOn = true;
    gameObject().SetActive(true);
}

void C_Fader::f_OnShow() {
    m_step = 1;
    m_isOn = false;
    gameObject().SetActive(true);
}

void C_Fader::f_RunWaiting() {
    while (mf_activWorkFader) {
        // Moved out first: a callback that asks again is kept, not erased.
        f_ActivWorkFader callback = std::move(mf_activWorkFader);
        // A moved-from std::function may still hold a target, so it is emptied by hand; otherwise
        // the loop could run it again.
        mf_activWorkFader = nullptr;
        callback();
    }
}

void C_Fader::Update() {
    float dt = eng::Time::deltaTime();
    if (!m_isOn) {
        if (m_step > 0) {
            m_step -= dt;
            f_SetAlpha(ac_color.Evaluate(m_step));
        } else {
            f_SetAlpha(0);
            gameObject().SetActive(false);
        }
        return;
    }
    if (m_step < 1) {
        m_step += dt;
        f_SetAlpha(ac_color.Evaluate(m_step));
        return;
    }
    if (!mf_activWorkFader) return;  // stays black
    f_SetAlpha(1);
    // Set before the callbacks run, so an f_Show made by one of them only queues its callback, and
    // the loop in f_RunWaiting picks it up.
    m_waitAd = true;
    f_RunWaiting();
    eng::Log::Info("Reclama");
    m_isOn = false;
    // Disabled before the request, because an answer given inside the call enables the fader
    // again; done afterwards, this would undo that and leave the screen black.
    SetEnabled(false);
    service::IDizoRiz* ads = service::IDizoRiz::_this();
    if (!ads) {
        f_OnInterstitialClosed();
        return;
    }
    ads->InterstitialShow(
        m_life.Guard([](bool _isBeforeShowing) {
            // Looked up when the answer comes, since the sound object may be gone by then.
            C_Sound* sound = C_Sound::mc_this;
            if (!sound) return;
            if (_isBeforeShowing) {
                sound->f_StopAllSound();
            } else {
                sound->f_BG(sound->m_musicId);
            }
        }),
        m_life.Guard([this](service::EAdUnitStatus) { f_OnInterstitialClosed(); }));
}

void C_Fader::f_OnInterstitialClosed() {
    if (!m_waitAd) return;  // a second answer to one request
    SetEnabled(true);
    // m_waitAd is still true here, so requests made by these callbacks join this loop and do not
    // start another fade.
    f_RunWaiting();
    m_waitAd = false;
    f_OnShow();
}

}  // namespace game

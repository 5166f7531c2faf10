/*
 * Flips a two-state switch with a sliding knob and stores the result in the service center. A
 * press slides the knob and blends the track colour, then SetStatus fixes the new state and Act
 * saves it. m_status holds the old state during the slide, and m_posXFinish holds the signed
 * distance to the other end.
 */
#include "service/ui/ButtonSettingSwitch.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/core/IZeloAudioController.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/Layouts.h"

#include <algorithm>

namespace service {

void ButtonSettingSwitch::Fields(eng::FieldSet<ButtonSettingSwitch>& f) {
    AButtonSetting::Fields(f);
    f.Add("mh_sprIcon", &ButtonSettingSwitch::mh_sprIcon)
        .Add("mh_sprSwitchBg", &ButtonSettingSwitch::mh_sprSwitchBg)
        .Add("mh_sprSwitchPoint", &ButtonSettingSwitch::mh_sprSwitchPoint)
        .Add("mh_transPoint", &ButtonSettingSwitch::mh_transPoint)
        .Add("mh_text", &ButtonSettingSwitch::mh_text);
}

void ButtonSettingSwitch::Init(bool status, ISettingsSprites::SpritePtr icon) {
    SetStatus(status);
    SetOrientation(std::move(icon));
}

void ButtonSettingSwitch::SetOrientation(ISettingsSprites::SpritePtr icon) {
    mh_sprIcon.SetSprite(std::move(icon));
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        mh_sprSwitchBg.SetSprite(sprites->_switchBg());
        mh_sprSwitchPoint.SetSprite(sprites->_switchPoint());
    }
}

void ButtonSettingSwitch::SetKnobX(float x) {
    if (!mh_transPoint) return;
    const eng::Vec3 p = mh_transPoint->localPosition();
    mh_transPoint->SetLocalPosition({x, p.y, p.z});
}

void ButtonSettingSwitch::SetTrackColour(eng::Color c) {
    if (eng::SpriteRenderer* track = mh_sprSwitchBg._spRen()) track->color = c;
}

void ButtonSettingSwitch::SetStatus(bool status) {
    m_status = status;
    const float p = status ? kKnobX : -kKnobX;
    // The full way to the opposite end. If kKnobX were 0.1, the on state would put the knob at 0.1
    // and the travel at -0.2; half of that, -0.1, is the off end.
    m_posXFinish = -2 * p;
    const eng::Color c = status ? kColorOn : kColorOff;
    SetTrackColour(c);
    if (eng::SpriteRenderer* icon = mh_sprIcon._spRen()) icon->color = c;
    SetKnobX(p);
}

void ButtonSettingSwitch::SetLanguage(const std::string& textLocale) {
    if (mh_text) mh_text->text = textLocale + ":";
}

// The callback is neither kept nor called: the switch does its work itself in Act, so the presser
// hears nothing back.
void ButtonSettingSwitch::Click(service::OnClick /*callback*/) {
    if (m_sequence.IsRunning()) return;
    m_sequence = StartSequence(IEClick(), "IEClick");
}

eng::Sequence ButtonSettingSwitch::IEClick() {
    const eng::Color from = m_status ? kColorOn : kColorOff;
    const eng::Color to = m_status ? kColorOff : kColorOn;
    const float x0 = mh_transPoint ? mh_transPoint->localPosition().x : 0;
    for (float t = 0;;) {
        // Waits before the first step, so the knob starts moving on the frame after the press.
        co_await eng::WaitFrame{};
        t += eng::Time::deltaTime() * kTravelSpeed;
        if (t >= 1) break;
        SetKnobX(x0 + t * m_posXFinish);
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Blends each channel in a straight line: from 0.2 to 0.6 at k 0.25 gives 0.3. The icon is
        // not blended; it changes colour in SetStatus at the end.
        SetTrackColour({from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                        from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k});
    }
    // Must read m_posXFinish before SetStatus, which turns its sign for the way back.
    SetKnobX(m_posXFinish / 2);
    // Comes before Act, which saves m_status as it then stands.
    SetStatus(!m_status);
    Act();
}

void ButtonSettingSwitch::Act() {
    ZeloCenter* center = ZeloCenter::Instance();
    // The knob has already moved by now, so without a center the switch shows the new state
    // although nothing stores it.
    if (!center) {
        eng::Log::Error(
            "ButtonSettingSwitch: Act: ERROR : no service center; the switch is not kept");
        return;
    }
    if (me_button == EButtonSettings::_SWITCH_SOUND) {
        center->SetSound(m_status);
    } else if (me_button == EButtonSettings::_SWITCH_MUSIC) {
        center->SetMusic(m_status);
    } else {
        // Any other button value changes no setting, so the audio controller is not told either.
        return;
    }
    // The game's audio reads the switches again at once.
    if (IZeloAudioController* audio = IZeloAudioController::_this()) audio->UpdateChange();
}

}  // namespace service

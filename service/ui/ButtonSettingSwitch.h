#pragma once

#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AButtonSetting.h"
#include "service/ui/ISettingsSprites.h"
#include "service/ui/ZImage.h"

#include <string>

namespace service {

// The music or sound switch of the settings page: an icon, a label and a
// track whose knob travels to the other side when pressed. At the end of the
// travel the new state goes to the service center (SetMusic or SetSound) and
// to the game's audio; the frame's click callback is not called.
class ButtonSettingSwitch : public AButtonSetting {
public:
    static constexpr eng::Color kColorOn{0.259f, 0.796f, 0.435f, 1};
    static constexpr eng::Color kColorOff{0.773f, 0.8f, 0.831f, 1};
    static constexpr float kKnobX = 0.04f;       // the knob's x when on (off: -kKnobX)
    static constexpr float kTravelSpeed = 8.9f;  // travel steps per second (about 0.11 s)

    ZImage mh_sprIcon, mh_sprSwitchBg, mh_sprSwitchPoint;
    eng::Transform* mh_transPoint = nullptr;  // the knob's anchor
    eng::TextMesh* mh_text = nullptr;
    float m_posXFinish = 0;  // the knob's travel
    bool m_status = false;

    static void Fields(eng::FieldSet<ButtonSettingSwitch>& f);

    void Init(bool status, ISettingsSprites::SpritePtr icon);
    // The sprites are rebuilt for each orientation.
    void SetOrientation(ISettingsSprites::SpritePtr icon);
    void SetStatus(bool status);
    void SetLanguage(const std::string& textLocale) override;
    // The travel replaces the press pulse; presses during it are dropped.
    void Click(service::OnClick callback) override;
    bool busy() const { return m_sequence.IsRunning(); }

protected:
    eng::Sequence IEClick() override;

private:
    void SetKnobX(float x);
    void SetTrackColour(eng::Color c);
    void Act();
};

}  // namespace service

#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/AButton.h"
#include "service/ui/EButtonSettings.h"

#include <string>

namespace service {

// A button of the settings screens: a press pulses its scaled part (about
// 0.23 s) and then clicks. Presses during a pulse are dropped, so a double
// tap gives one action.
class AButtonSetting : public AButton {
public:
    static constexpr float kPulseSpeed = 4.44f;  // pulse steps per second

    EButtonSettings me_button = EButtonSettings::_NONE;
    eng::Transform* mh_trans = nullptr;  // the part the pulse scales
    float m_clickScaleHeight = 0.1f;     // amplitude of the pulse

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("me_button", &AButtonSetting::me_button)
            .Add("mh_trans", &AButtonSetting::mh_trans)
            .Add("m_clickScaleHeight", &AButtonSetting::m_clickScaleHeight);
    }

    EButtonSettings _eButton() const { return me_button; }
    void Click(service::OnClick callback) override;
    virtual void SetLanguage(const std::string& /*textLocale*/) {}

protected:
    // The pulse, then the click.
    eng::Sequence IEClick() override;
    // The press pulse alone, on the frame registry's click curve.
    eng::Sequence IEPulse();
};

}  // namespace service

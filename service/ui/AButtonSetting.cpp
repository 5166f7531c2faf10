/*
 * Runs a press as two nested sequences: IEClick starts the pulse, waits for it and then delivers
 * the stored callback through OnClick.
 */
#include "service/ui/AButtonSetting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "service/ui/Frames.h"
#include "service/ui/Layouts.h"

namespace service {

void AButtonSetting::Click(service::OnClick callback) {
    // A dropped press loses its own callback; the one stored by the running press stays.
    if (m_sequence.IsRunning()) return;
    mDL_onClick = std::move(callback);
    m_sequence = StartSequence(IEClick(), "IEClick");
}

eng::Sequence AButtonSetting::IEClick() {
    eng::SequenceHandle pulse = StartSequence(IEPulse());
    co_await pulse;
    OnClick();
}

eng::Sequence AButtonSetting::IEPulse() {
    // The frame registry's curve; the layout registry's when there is none.
    static const eng::Curve kFlat;
    const eng::Curve* curve = &kFlat;
    if (IFrames* frames = Frames::_this()) {
        curve = &frames->_acButtonClick();
    } else if (ILayout* layouts = Layouts::_this()) {
        curve = &layouts->_acButtonClick();
    }
    eng::Transform& scaled = mh_trans ? *mh_trans : transform();
    float t = 0;
    while (t < 1) {
        t += eng::Time::deltaTime() * kPulseSpeed;
        // A curve value of 1 with a height of 0.1 gives a scale of 1.1; z keeps its current value.
        const float s = 1 + curve->Evaluate(t) * m_clickScaleHeight;
        const eng::Vec3 scale = scaled.localScale();
        scaled.SetLocalScale({s, s, scale.z});
        // Leaves without another wait, so the scale is back at 1 in the same frame as the last
        // step.
        if (t >= 1) break;
        co_await eng::WaitFrame{};
    }
    scaled.SetLocalScale({1, 1, 1});
}

}  // namespace service

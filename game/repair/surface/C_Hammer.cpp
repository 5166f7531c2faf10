#include "game/repair/surface/C_Hammer.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
constexpr float kBlowSpeed = 3;
}  // namespace

void C_Hammer::OnCreate() {
    A_HoverInstrument::OnCreate();
    if (!CheckRepairPart(mt_hammer, *this, "C_Hammer.mt_hammer",
                         "the blows swell the whole hammer"))
        mt_hammer = mt_trans;
}

bool C_Hammer::f_OwnRay() const {
    return mt_ray && mt_ray != mt_trans;
}

C_Instrument* C_Hammer::f_Activ(int _idInstrument) {
    // A blow cut short when the hammer was put away leaves the head swollen;
    // the working point waits hidden for the first knock.
    mt_hammer->SetLocalScale({1, 1, 1});
    if (f_OwnRay()) mt_ray->gameObject().SetActive(false);
    return A_HoverInstrument::f_Activ(_idInstrument);
}

void C_Hammer::f_Down(eng::Vec2 _clik) {
    A_HoverInstrument::f_Down(_clik);
    m_workAnimation = false;
}

void C_Hammer::f_Up() {
    C_Instrument::f_Up();
}

void C_Hammer::f_WorkParticle(bool _activ) {
    m_workAnimation = _activ;
    // One series at a time: a blow still finishing takes the next one on.
    if (_activ && !m_blows.IsRunning()) m_blows = StartSequence(IEWorkHammer(), "IEWorkHammer");
}

eng::Sequence C_Hammer::IEWorkHammer() {
    const eng::Curve swell = C_Variable::f_GetCurve(1, 1.2f);
    do {
        eng::SequenceHandle up = StartSequence(IEStep(kBlowSpeed, f_ScaleStep(mt_hammer, swell)));
        co_await up;
        eng::SequenceHandle down = StartSequence(IEStep(kBlowSpeed, [this, swell](float step) {
            const float c = swell.Evaluate(1 - step);
            mt_hammer->SetLocalScale({c, c, 1});
        }));
        co_await down;
        WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherHammer, true); });
        // The working point's object is shown afresh, so an effect on it plays
        // with each knock.
        if (f_OwnRay()) {
            mt_ray->gameObject().SetActive(false);
            mt_ray->gameObject().SetActive(true);
        }
    } while (m_workAnimation);
}

}  // namespace game

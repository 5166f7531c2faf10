/*
 * Moves a loose part between its rest place, the finger and hidden. Pop-in, take-back and return
 * each stop the motions before them, so that two sequences don't pull at the same transform. The
 * collider goes on again only at the end of a pop-in or of a return without _atHome, which is when
 * the part can be picked up. All of them rely on m_startPos, so a derived OnCreate has to call
 * this one.
 */
#include "game/repair/fitted/A_FittedPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

void A_FittedPart::OnCreate() {
    C_Touch::OnCreate();
    // Kept as a local position, so the rest place moves along with the parent.
    m_startPos = mt_trans->localPosition();
}

void A_FittedPart::f_OtherSound(int _clip) {
    if (C_Sound::mc_this) C_Sound::mc_this->f_OtherSound(_clip, true);
}

void A_FittedPart::f_StopMotion() {
    // Stopped by name: a motion started under a name not listed here would run on beside the next
    // one.
    for (std::string_view name : {"IEActiv", "IEReturn", "IEDiactiv", "IEWork", "IEClik"})
        StopSequences(name);
}

void A_FittedPart::f_Hold(eng::Vec2 _pos, float _above, float _z) {
    // A world position, unlike m_startPos: with _above 0.1 and _z -5, a finger at (2, 1) holds the
    // part at (2, 1.1, -5).
    mt_trans->SetPosition({_pos.x, _pos.y + _above, _z});
}

void A_FittedPart::f_PopIn(eng::Curve _curve, int _sound, float _delay) {
    f_StopMotion();
    f_OffOnCollider(false);
    mt_trans->SetLocalPosition(m_startPos);
    // Scaled to nothing before it is shown, or the part would stand there at its old size during
    // _delay.
    mt_trans->SetLocalScale({0, 0, 1});
    gameObject().SetActive(true);
    StartSequence(IEPop(std::move(_curve), _sound, _delay), "IEActiv");
}

eng::Sequence A_FittedPart::IEPop(eng::Curve _curve, int _sound, float _delay) {
    if (_delay > 0) co_await eng::WaitSeconds{_delay};
    if (_sound >= 0) f_OtherSound(_sound);
    eng::SequenceHandle pop =
        f_AnimOffCollider(*this, "IEActiv", kMoveSpeed, f_ScaleStep(mt_trans, std::move(_curve)));
    co_await pop;
    f_OffOnCollider(true);
}

void A_FittedPart::f_TakeBack(float _speed) {
    f_StopMotion();
    f_OffOnCollider(false);
    // Under a hidden parent there is nothing to animate; its own flag is still cleared, so it
    // doesn't reappear with the parent.
    if (!gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StartSequence(IEShrink(_speed), "IEDiactiv");
}

eng::Sequence A_FittedPart::IEShrink(float _speed) {
    eng::SequenceHandle shrink = f_AnimOffCollider(
        *this, "IEDiactiv", _speed,
        f_ScaleStep(mt_trans, C_Variable::f_GetCurve(mt_trans->localScale().x, 0)));
    co_await shrink;
    gameObject().SetActive(false);
}

void A_FittedPart::f_Return(float _scale, bool _bounce, std::function<void(float)> _scaleStep,
                            std::function<void()> _atHome) {
    f_StopMotion();
    StartSequence(IEReturn(_scale, _bounce, std::move(_scaleStep), std::move(_atHome)), "IEReturn");
}

// The callbacks are taken by value because the coroutine outlives the call to f_Return.
eng::Sequence A_FittedPart::IEReturn(float _scale, bool _bounce,
                                     std::function<void(float)> _scaleStep,
                                     std::function<void()> _atHome) {
    auto fly = f_MuveLocalStep(mt_trans, m_startPos.xy());
    eng::SequenceHandle home =
        f_AnimOffCollider(*this, "IEReturn", kMoveSpeed, [fly, _scaleStep](float step) {
            fly(step);
            if (_scaleStep) _scaleStep(step);
        });
    co_await home;
    // The flight is given only x and y; this also brings z back from the held depth.
    mt_trans->SetLocalPosition(m_startPos);
    if (_atHome) {
        _atHome();
        co_return;
    }
    if (_bounce) {
        mt_trans->SetLocalScale({_scale, _scale, 1});
        C_Instrument::f_TakeSound();
        eng::SequenceHandle bounce = f_AnimOffCollider(
            *this, "IEReturn", kBounceSpeed,
            f_ScaleStep(mt_trans, C_Variable::f_GetCurve(_scale, _scale + kBounce, _scale, 0.5f)));
        co_await bounce;
    }
    f_OffOnCollider(true);
}

}  // namespace game

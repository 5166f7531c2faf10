/*
 * Builds the small animations that tools share. The step makers return closures that a sequence
 * calls with its progress; f_AnimOffCollider runs one of them, while IEPulse drives its own
 * endless value. The closures keep plain pointers, so the transform or renderer must outlive the
 * animation.
 */
#include "game/repair/base/ToolMotion.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/C_Touch.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"

#include <cmath>
#include <string>

namespace game {

eng::SequenceHandle f_AnimOffCollider(C_Touch& _touch, std::string_view _name, float _speed,
                                      std::function<void(float)> _apply) {
    _touch.f_OffOnCollider(false);
    return _touch.StartSequence(IEStep(_speed, std::move(_apply)), _name);
}

std::function<void(float)> f_ScaleStep(eng::Transform* _trans, eng::Curve _curve) {
    return [_trans, curve = std::move(_curve)](float step) {
        float c = curve.Evaluate(step);
        _trans->SetLocalScale({c, c, 1});
    };
}

std::function<void(float)> f_MuveLocalStep(eng::Transform* _trans, eng::Vec2 _to) {
    // The start is read when the closure is built, not at its first step, so build it just before
    // the animation starts.
    eng::Vec3 from = _trans->localPosition();
    return [_trans, x = C_Variable::f_GetCurve(from.x, _to.x),
            y = C_Variable::f_GetCurve(from.y, _to.y)](float step) {
        _trans->SetLocalPosition({x.Evaluate(step), y.Evaluate(step), _trans->localPosition().z});
    };
}

eng::Sequence IEPulse(float _speed, std::function<void(float)> _apply) {
    constexpr float kCycle = 2;  // up and down, in steps of the value
    float step = 0;
    while (true) {
        // Steps of 0.5, 1 and 1.5 give 0.5, 1 and 0.5.
        _apply(1 - std::fabs(1 - step));
        co_await eng::WaitFrame{};
        // The remainder carries over, so 1.9 plus 0.3 goes on from 0.2.
        step = std::fmod(step + _speed * eng::Time::deltaTime(), kCycle);
    }
}

eng::Sequence IEBlink(eng::SpriteRenderer* _renderer) {
    return IEPulse(1, [_renderer](float alpha) {
        if (_renderer) _renderer->color.a = alpha;
    });
}

eng::Quat f_Turn(float _v) {
    return eng::Quat::Normalized(0, 0, _v, 1);
}

// Dividing cancels the normalising: v = 1 is stored as z = w = 0.707 and comes back as 1.
float f_TurnValue(eng::Quat _rotation) {
    // w is cos of half the angle: 0 only for a half turn, which f_Turn never makes.
    return _rotation.w != 0 ? _rotation.z / _rotation.w : 0;
}

}  // namespace game

#include "game/core/IERefuse.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "game/core/IEStep.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kSpeed = 1 / kRefuseSeconds;
// Swings of a wiggle or shake, and flashes of a price, in one answer.
constexpr float kSwings = 3;
constexpr float kFlashes = 2;
const eng::Color kRefusedColor{0.9f, 0.15f, 0.1f, 1};

// Out and back kSwings times, dying away; 0 at both ends.
float Swing(float _step) {
    const float step = std::min(_step, 1.0f);
    return std::sin(step * kSwings * 2 * eng::kPi) * (1 - step);
}
}  // namespace

eng::Sequence IEWiggle(eng::Transform* _trans, float _degrees) {
    const float rest = _trans ? _trans->localEulerZ() : 0;
    return IEStep(kSpeed, [=](float _step) {
        if (_trans) _trans->SetLocalEulerZ(rest + _degrees * Swing(_step));
    });
}

eng::Sequence IEFlash(eng::TextMesh* _text) {
    const eng::Color rest = _text ? _text->color : eng::Color::White();
    return IEStep(kSpeed, [=](float _step) {
        if (!_text) return;
        const bool red = _step < 1 && std::fmod(_step * kFlashes * 2, 2.0f) < 1;
        _text->color = red ? kRefusedColor : rest;
    });
}

}  // namespace game

#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string_view>

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class C_Touch;

// The animation idiom of tools and loose parts: the pick collider goes off and
// the step animation (IEStep) starts on _touch under _name, so stopping _name
// stops it. Await the handle, then do the end action; the collider stays off
// until the end action switches it on.
eng::SequenceHandle f_AnimOffCollider(C_Touch& _touch, std::string_view _name, float _speed,
                                      std::function<void(float)> _apply);

// Step appliers for IEStep.
// Scale (c, c, 1), c being _curve at the step.
std::function<void(float)> f_ScaleStep(eng::Transform* _trans, eng::Curve _curve);
// Local x/y from where they are now to _to along two-key curves; z kept.
std::function<void(float)> f_MuveLocalStep(eng::Transform* _trans, eng::Vec2 _to);

// A value that swings from 0 up to 1 and back down to 0 at _speed per
// second, over and over until stopped; _apply gets it every frame.
eng::Sequence IEPulse(float _speed, std::function<void(float)> _apply);
// A glow that blinks until stopped: from unseen the alpha rises by the frame
// time to 1 and falls back to 0, a cycle of 2 s; the colour is kept.
eng::Sequence IEBlink(eng::SpriteRenderer* _renderer);

// Gauge needles and turning parts are set as the quaternion (0, 0, v, 1)
// normalised: a turn of 2 atan(v) about the view axis.
eng::Quat f_Turn(float _v);
// The v of such a turn: z / w (not z alone, which is sin of half the angle).
float f_TurnValue(eng::Quat _rotation);

}  // namespace game

#pragma once

#include "engine/core/Sequence.h"

#include <functional>

namespace game {

// The game's animation idiom as one timed sequence: each frame the step grows
// by _speed x frame time and _apply(step) runs, then a frame passes; it ends on
// the first resume at which the step has reached 1. So the last value applied
// is the one at the first step >= 1, and _speed 3 takes about 1/3 s.
eng::Sequence IEStep(float _speed, std::function<void(float)> _apply);

}  // namespace game

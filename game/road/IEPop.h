#pragma once

#include "engine/core/Sequence.h"

namespace eng {
class Transform;
}

namespace game {

// The road's pop-in (true: 0 -> 1.2 at 0.7 -> 1) or shrink (false: 1 -> 0) of
// a transform's scale (s, s, 1), at step += 3 x frame time per frame; ends on
// the first resume with the step at 1 or more. The caller sets the object's
// active state afterwards.
eng::Sequence IEPop(eng::Transform* _trans, bool _activ);

}  // namespace game

#pragma once

#include "engine/core/Sequence.h"

namespace eng {
class TextMesh;
class Transform;
}  // namespace eng

namespace game {

// The short answers to a tap the game refuses by design (a car too dear, a
// locked car, a tool that cannot be taken now), so that the tap never reads
// as a broken button. Each takes about kRefuseSeconds and leaves what it
// moved as it found it.
inline constexpr float kRefuseSeconds = 0.4f;

// Rocks `_trans` about z by up to `_degrees`, dying away.
eng::Sequence IEWiggle(eng::Transform* _trans, float _degrees);
// Flashes `_text` red twice.
eng::Sequence IEFlash(eng::TextMesh* _text);

}  // namespace game

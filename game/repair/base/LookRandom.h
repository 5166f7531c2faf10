#pragma once

#include "engine/core/Random.h"

namespace eng {
class Component;
}

namespace game {

// Draws for how a tool or fault looks (the oil's colour, the filler opening
// used, a mud piece's picture), from a stream of the object's own: seeded
// when the object is created, from the game's seed and the object's path.
// So adding such variety never moves the draws the game is played by (the
// bar's tools, the salon, the road), and a run recorded with a seed stays
// valid; the same seed still gives the same looks.
class LookRandom {
public:
    void Seed(const eng::Component& _owner);
    // Integer in [_a, _b); _a when _b <= _a.
    int Range(int _a, int _b) { return m_random.Range(_a, _b); }

private:
    eng::Random m_random;
};

}  // namespace game

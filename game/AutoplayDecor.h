#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace game {

// The decor level's part of the autoplay, as a child would play it: rims,
// a colour and a few strokes over the car, an ornament stamped along the
// body, then off to the road.
class AutoplayDecor {
public:
    // One tap, or one drag of the finger through screen points.
    struct Move {
        eng::GameObject* tap = nullptr;
        std::vector<eng::Vec2> drag;
    };

    // From the first step again (a new visit to the level).
    void Reset() { m_step = 0; }
    // The next move once its target is ready; false while nothing is.
    bool Next(eng::Engine& engine, Move& out);

private:
    int m_step = 0;
};

}  // namespace game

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
    void Reset() {
        m_step = 0;
        m_waits = 0;
    }
    // Asks in a row that find nothing ready mean the last tap was
    // lost (an ad over the screen took it): that step is taken again.
    static constexpr int kWaitsBeforeRetry = 300;
    // The next move once its target is ready; false while nothing is.
    bool Next(eng::Engine& engine, Move& out);

private:
    bool NextStep(eng::Engine& engine, Move& out);

    int m_step = 0;
    int m_waits = 0;  // asks in a row that found nothing ready
};

}  // namespace game

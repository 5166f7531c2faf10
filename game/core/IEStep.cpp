/*
 * Drives a timed animation, applying the step before each wait, so _apply runs at least once.
 */
#include "game/core/IEStep.h"

#include "engine/core/Engine.h"

namespace game {

eng::Sequence IEStep(float _speed, std::function<void(float)> _apply) {
    float step = 0;
    do {
        step += _speed * eng::Time::deltaTime();
        _apply(step);
        co_await eng::WaitFrame{};
    } while (step < 1);
}

}  // namespace game

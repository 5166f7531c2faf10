/*
 * Turns its object about z at 5 degrees a second whatever the frame rate, a full turn in 72 s.
 */
#include "game/repair/fitted/C_Fan.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void C_Fan::Update() {
    transform().SetLocalEulerZ(transform().localEulerZ() + kSpeed * eng::Time::deltaTime());
}

}  // namespace game

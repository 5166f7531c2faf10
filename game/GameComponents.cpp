#include "game/GameComponents.h"

#include "engine/ComponentRegistry.h"

namespace game {

void RegisterGameComponents(eng::ComponentRegistry& /*registry*/) {}

}  // namespace game

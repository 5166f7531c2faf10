#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Registers every game component type for the scene data.
void RegisterGameComponents(eng::ComponentRegistry& registry);

}  // namespace game

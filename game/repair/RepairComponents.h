#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// The repair levels, the tool bar, the tools and their faults.
void RegisterRepairComponents(eng::ComponentRegistry& registry);

}  // namespace game

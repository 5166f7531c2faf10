#pragma once

namespace eng {
class ComponentRegistry;
}

namespace service {

// Registers every service component type for the scene data.
void RegisterServiceComponents(eng::ComponentRegistry& registry);

}  // namespace service

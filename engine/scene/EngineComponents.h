#pragma once

namespace eng {

class ComponentRegistry;

// Registers the engine's own component types (Camera, BoxCollider, ...).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace eng

/*
 * Looks up a type name in the registry's map and runs the callback stored for it at registration.
 * An unknown name is not logged here: creation gives null, field loading does nothing and the type
 * check answers false.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Component.h"

namespace eng {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    return it->second.create();
}

void ComponentRegistry::LoadFields(std::string_view name, Component& component,
                                   const nlohmann::json& fields, LoadContext& ctx) const {
    auto it = entries_.find(name);
    if (it != entries_.end()) it->second.load(component, fields, ctx);
}

bool ComponentRegistry::IsA(std::string_view name, const Component* component) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.isA(component);
}

// The map is ordered, so the names come out sorted.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

}  // namespace eng

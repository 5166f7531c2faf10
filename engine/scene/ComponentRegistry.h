#pragma once

#include "engine/scene/FieldLoad.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

// Maps the type names used in data files to factories and field lists.
// Libraries register their components explicitly (see RegisterEngineComponents)
// so that nothing depends on static initialisation order.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name) {
        Entry e;
        e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        e.isA = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        if constexpr (requires(FieldSet<T> & f) { T::Fields(f); }) {
            auto fields = std::make_shared<FieldSet<T>>();
            T::Fields(*fields);
            e.load = [fields](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                fields->Load(static_cast<T&>(c), j, ctx);
            };
        } else {
            e.load = [](Component&, const nlohmann::json& j, LoadContext& ctx) {
                if (j.is_object() && !j.empty()) ctx.Warning("this type has no fields");
            };
        }
        entries_[std::move(name)] = std::move(e);
    }

    bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    void LoadFields(std::string_view name, Component& component, const nlohmann::json& fields,
                    LoadContext& ctx) const;
    // True when `component` is of the registered type `name` (or derives from it).
    bool IsA(std::string_view name, const Component* component) const;
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<bool(const Component*)> isA;
        std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng

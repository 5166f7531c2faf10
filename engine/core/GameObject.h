#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Engine;

// A scene object: a name, a tag, an active flag, a transform and components.
// Objects are owned by the Engine; make them with Engine::CreateObject or by
// instantiating a template, and end them with Engine::Destroy.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Hiding stops every sequence hosted on this object and its descendants.
    void SetActive(bool active);

    // Survives scene loads (only for objects at the root).
    bool persistent() const { return persistent_; }
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), /*create=*/true);
        return raw;
    }
    // Attaches a component made elsewhere (the template loader). With create
    // false the creation hook waits for Engine::CompleteCreation.
    Component* Attach(std::unique_ptr<Component> component, bool create);
    // Takes effect at the end of the frame; the component stops at once.
    void RemoveComponent(Component* component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->removed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->removed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Descendant by slash-separated path of names.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/This", for log lines.
    std::string Path() const;

private:
    friend class Transform;
    friend class Engine;
    friend class Component;
    void OnParentChanged();
    void RefreshActive();
    void UpdateLive(Component& c);
    void DropRemoved();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

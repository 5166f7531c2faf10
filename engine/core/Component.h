#pragma once

#include <cstdint>

namespace eng {

class Engine;
class GameObject;
class Transform;

// A piece of behaviour or data attached to a scene object. Components are made
// by GameObject::AddComponent (or by the template loader) and removed at the
// end of the frame in which RemoveComponent was called.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not removed.
    bool isActiveAndEnabled() const;
    bool removed() const { return removed_; }

protected:
    // Runs once when the component is created, after every field has been
    // loaded and, for a loaded scene or template, before any start hook.
    virtual void OnCreate() {}
    // Runs when the component becomes enabled on an active object, and back.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Runs once when the component is removed (also when its object goes).
    virtual void OnRemove() {}

private:
    friend class GameObject;
    friend class Engine;
    void SetLive(bool live);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool created_ = false;
    bool removed_ = false;
};

}  // namespace eng

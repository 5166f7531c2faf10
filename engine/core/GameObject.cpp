/*
 * Keeps an object's components and works out when each one is live. Changes to the active flag or
 * the parent go through RefreshActive, which updates the components and then the children. Removal
 * has two steps: RemoveComponent silences the component and tells the engine, which later calls
 * DropRemoved to free it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Component* GameObject::Attach(std::unique_ptr<Component> component, bool create) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    engine_->OnComponentAttached(raw);
    // Without create, the component stays dormant, since UpdateLive requires created_.
    if (create) {
        raw->created_ = true;
        raw->OnCreate();
        UpdateLive(*raw);
    }
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    if (!component || component->owner_ != this || component->removed_) return;
    if (auto* b = dynamic_cast<Behaviour*>(component)) b->StopAllSequences();
    component->SetLive(false);
    // Marks the component as gone for look-ups and repeated calls, while its memory stays until
    // DropRemoved.
    component->removed_ = true;
    engine_->OnComponentRemoved(component);
}

void GameObject::DropRemoved() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->removed_; });
}

void GameObject::UpdateLive(Component& c) {
    bool live = c.created_ && c.enabled_ && !c.removed_ && activeInHierarchy_;
    c.SetLive(live);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // A destroyed object can still be hidden but not shown again.
    if (active && destroyed_) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnParentChanged() {
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* parent = transform_.parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Stops here if the effective state is unchanged: showing a child of a hidden parent changes
    // activeSelf_ only, and the subtree needs no visit.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Copy: a hook may add components to this object.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& c : components_)
        list.push_back(c.get());
    for (Component* c : list) {
        UpdateLive(*c);
        if (!now) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllSequences();
        }
    }
    // Copied as well, since hooks in the children may change the hierarchy.
    auto children = transform_.children();
    for (Transform* child : children)
        child->gameObject().RefreshActive();
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

}  // namespace eng

#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent.
// World values are composed on demand and kept until this transform or one
// above it changes: the physics and the drawing read them many times a frame.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        Touch();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    float localEulerZ() const { return localRotation_.EulerZ(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quat::FromEulerZ(degrees)); }

    // World pose.
    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    Quat rotation() const;
    void SetRotation(Quat worldRotation);
    float eulerZ() const { return rotation().EulerZ(); }
    // Product of the scales up the hierarchy (exact while rotations are about z
    // and scales uniform, as in this game).
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().Rotate({0, 1, 0}); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With keepWorldPose the object stays where it is on screen; otherwise its
    // local values are kept and it moves with the new parent.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    bool IsChildOf(const Transform* ancestor) const;
    // Child by slash-separated path of names ("Body/Wheel_0").
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    void Detach();
    // A local value or the parent changed: world values kept here or below
    // are stale.
    void Touch();
    // Whether a world value composed at `stamp` still holds.
    bool Holds(std::uint64_t stamp) const {
        if (stamp == 0) return false;
        for (const Transform* t = this; t; t = t->parent_) {
            if (t->changed_ > stamp) return false;
        }
        return true;
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    // When the local values or the parent last changed, on one counter for
    // every transform; and when each kept world value was composed (0: never).
    std::uint64_t changed_ = 0;
    mutable std::uint64_t positionAt_ = 0, rotationAt_ = 0, scaleAt_ = 0;
    mutable Vec3 position_;
    mutable Quat rotation_;
    mutable Vec3 scale_;
};

}  // namespace eng

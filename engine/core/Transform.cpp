#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {
namespace {

Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_.Rotate(local.Scaled(localScale_));
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(localRotation_.Inverse().Rotate(p - localPosition_), localScale_);
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat worldRotation) {
    localRotation_ = parent_ ? parent_->rotation().Inverse() * worldRotation : worldRotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform: SetParent: '" + owner_->name() +
                   "' cannot become a child of its own descendant");
        return;
    }
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    owner_->OnParentChanged();
}

}  // namespace eng

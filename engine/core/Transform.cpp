/*
 * Keeps a tree of transforms, each storing its pose relative to its parent, and composes world
 * poses by walking up that tree. World setters convert to local values and store those. Composed
 * results are kept with a stamp from a process-wide change counter, which Touch() advances. The
 * parent pointer and the parent's children_ list must change together, as Detach() and SetParent()
 * do.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

namespace eng {
namespace {

Vec3 SafeDivide(Vec3 a, Vec3 b) {
    // A zero scale has flattened the axis and no quotient can restore it; 0 keeps infinities and
    // NaN out of the pose.
    auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then offset: with scale 2, a 90 degree turn about z and position (10,
    // 0, 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (10, 2, 0).
    Vec3 p = localPosition_ + localRotation_.Rotate(local.Scaled(localScale_));
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then this level in reverse order: offset, rotation,
    // scale.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(localRotation_.Inverse().Rotate(p - localPosition_), localScale_);
}

namespace {

// Nothing else runs on this counter, and every transform lives on the main
// thread; atomic only so that engines made on other threads (tests) agree.
std::atomic<std::uint64_t> g_changes{0};

}  // namespace

void Transform::Touch() {
    changed_ = g_changes.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The kept values are the same floats composed the same way as without
// them: the stamp is taken before composing, so a change meanwhile (none can
// happen on one thread) would only make them stale.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (Holds(positionAt_)) return position_;
    positionAt_ = g_changes.load(std::memory_order_relaxed);
    position_ = parent_->TransformPoint(localPosition_);
    return position_;
}

void Transform::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (Holds(rotationAt_)) return rotation_;
    rotationAt_ = g_changes.load(std::memory_order_relaxed);
    rotation_ = parent_->rotation() * localRotation_;
    return rotation_;
}

void Transform::SetRotation(Quat worldRotation) {
    // Cancels the parent's turn from the left: under a parent at 90 degrees about z, a world turn
    // of 120 is stored as 30.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * worldRotation : worldRotation);
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (Holds(scaleAt_)) return scale_;
    scaleAt_ = g_changes.load(std::memory_order_relaxed);
    // Multiplied per axis without regard to rotation, so an uneven scale under a turned parent is
    // only approximated.
    scale_ = parent_->lossyScale().Scaled(localScale_);
    return scale_;
}

// A transform counts as its own child here, which lets SetParent() refuse itself along with its
// descendants.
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
        // Skipping empty names makes "/a//b/" find the same as "a/b".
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
    Touch();
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform: SetParent: '" + owner_->name() +
                   "' cannot become a child of its own descendant");
        return;
    }
    // Read while the old parent is still linked, since all three derive from it.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Touch();
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        SetLocalScale(parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale);
    }
    // Called last, when the links and the pose are final.
    owner_->OnParentChanged();
}

}  // namespace eng

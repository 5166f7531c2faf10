#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace eng {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

// The engine's ray casts against the live box colliders (touch picking, the
// tools' working points). Colliders register as they go live and back.
class Picking {
public:
    // Nearest box collider hit by the ray (see BoxCollider for the rules);
    // `direction` need not be unit length. Layers outside 0..31 are never hit.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = 0xffffffffu) const;

    void AddCollider(BoxCollider* collider);
    void RemoveCollider(BoxCollider* collider);
    const std::vector<BoxCollider*>& colliders() const { return colliders_; }

private:
    std::vector<BoxCollider*> colliders_;  // in the order they went live
};

}  // namespace eng

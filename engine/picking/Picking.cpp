/*
 * Keeps the list of live colliders, without duplicates, and finds the nearest one a ray hits by
 * testing them in turn.
 */
#include "engine/picking/Picking.h"

#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"

#include <algorithm>

namespace eng {

void Picking::AddCollider(BoxCollider* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) {
        colliders_.push_back(collider);
    }
}

void Picking::RemoveCollider(BoxCollider* collider) {
    std::erase(colliders_, collider);
}

bool Picking::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask) const {
    float len = direction.Length();
    if (len <= 0) return false;
    // Unit length makes hit distances world units whatever length the caller passed.
    Vec3 dir = direction / len;
    bool found = false;
    float best = maxDistance;
    for (BoxCollider* c : colliders_) {
        int layer = c->gameObject().layer();
        // The range is checked first because shifting by a negative count or by 32 and more is
        // undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        float d = 0;
        // A hit exactly at maxDistance counts; on a later tie the earlier collider stays.
        if (c->Intersect(origin, dir, best, d) && (!found || d < best)) {
            found = true;
            best = d;
            hit.collider = c;
            hit.distance = d;
            hit.point = origin + dir * d;
        }
    }
    return found;
}

}  // namespace eng

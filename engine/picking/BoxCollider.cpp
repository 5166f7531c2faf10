/*
 * Tests a ray against a rotated, scaled box by clipping the ray to three pairs of parallel planes.
 * While enabled, the collider is listed with the engine's picking, whose ray cast calls this test.
 */
#include "engine/picking/BoxCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <limits>

namespace eng {

void BoxCollider::Fields(FieldSet<BoxCollider>& f) {
    f.Add("center", &BoxCollider::center)
        .Add("size", &BoxCollider::size)
        .Add("isTrigger", &BoxCollider::isTrigger);
}

void BoxCollider::OnEnable() {
    engine().picking().AddCollider(this);
}
void BoxCollider::OnDisable() {
    engine().picking().RemoveCollider(this);
}

bool BoxCollider::Intersect(Vec3 origin, Vec3 direction, float maxDistance, float& distance) const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    // A mirrored object has a negative scale; fabs keeps the half extents positive, so size 2 at
    // scale -3 gives 3.
    Vec3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
              std::fabs(size.z * scale.z) * 0.5f};
    if (half.x <= 0 || half.y <= 0) return false;
    // Work in the box's frame: unrotated, world-scaled, centred at 0.
    Quat inv = t.rotation().Inverse();
    Vec3 c = t.TransformPoint(center);
    Vec3 o = inv.Rotate(origin - c);
    // Rotation keeps lengths, so distances found in this frame are world distances too.
    Vec3 d = inv.Rotate(direction);
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z};
    const float ds[3] = {d.x, d.y, d.z};
    const float hs[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by nearly zero; it misses or leaves the
        // interval unchanged.
        if (std::fabs(ds[i]) < 1e-9f) {
            if (os[i] < -hs[i] || os[i] > hs[i]) return false;
            continue;
        }
        // With o.z = -5, d.z = 1 and half.z = 1 this gives 4 and 6.
        float t0 = (-hs[i] - os[i]) / ds[i];
        float t1 = (hs[i] - os[i]) / ds[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (enter <= 0) return false;  // behind the origin, or the origin is inside
    if (enter > maxDistance) return false;
    distance = enter;
    return true;
}

}  // namespace eng

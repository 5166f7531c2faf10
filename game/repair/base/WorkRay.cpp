#include "game/repair/base/WorkRay.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

namespace {
// How far into a skipped box the next cast starts: boxes holding the origin
// are not hit, so the caster's own box drops out.
constexpr float kStepInside = 1e-4f;
// Enough for a tool's own boxes lined up along the ray.
constexpr int kMaxSkips = 8;
}  // namespace

eng::BoxCollider* WorkRay::f_Cast(eng::Vec3 _from, const eng::Transform* _self) {
    eng::Engine& engine = eng::Engine::Get();
    eng::Vec3 origin = _from;
    float left = kLength;
    for (int i = 0; i <= kMaxSkips; ++i) {
        eng::RaycastHit hit;
        if (!engine.picking().Raycast(origin, {0, 0, 1}, left, hit)) return nullptr;
        if (!_self || !hit.collider->transform().IsChildOf(_self)) return hit.collider;
        origin = hit.point + eng::Vec3{0, 0, kStepInside};
        left -= hit.distance + kStepInside;
        if (left <= 0) return nullptr;
    }
    return nullptr;
}

void WorkRay::f_ReportMissing(const eng::BoxCollider& _box, std::string_view _who) {
    if (!m_reported.insert(&_box).second) return;
    eng::Log::Error("WorkRay: f_Ray: ERROR : '" + _box.gameObject().Path() +
                    "' is tagged 'Problem' but has no fault that '" + std::string(_who) +
                    "' works; nothing under the working point");
}

}  // namespace game

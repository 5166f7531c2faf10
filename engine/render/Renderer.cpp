/*
 * Registers renderers with the engine's Graphics while they are enabled, finds the mask that clips
 * one, and turns local rectangles into world-space quads and boxes. A pose is captured from a
 * Transform once and then passed to MakeQuad or QuadBounds, which both map the same four corners,
 * so what is drawn and what is measured agree.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
// Counts from 1 atomically, so renderers built on different threads still get distinct serials.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

SpriteMask* LiveMaskOn(const GameObject& o) {
    for (const auto& c : o.components()) {
        auto* m = dynamic_cast<SpriteMask*>(c.get());
        if (m && !m->removed() && m->live()) return m;
    }
    return nullptr;
}
}  // namespace

Renderer::Renderer() : serial_(NextSerial()) {}

void Renderer::OnEnable() {
    engine().graphics().AddRenderer(this);
}
void Renderer::OnDisable() {
    engine().graphics().RemoveRenderer(this);
}

// An explicit `mask` that is not live or is removed gives null; the search below is not used as a
// fallback.
SpriteMask* Renderer::ActiveMask() const {
    if (maskInteraction == MaskInteraction::None) return nullptr;
    if (mask) return mask->live() && !mask->removed() ? mask : nullptr;
    // The mask of the nearest enclosing group: on this object or an ancestor,
    // or on a sibling of one of them.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // At each level the object itself is tried before its direct children, so a mask on a
        // child of this object wins over one on its parent.
        if (SpriteMask* m = LiveMaskOn(t->gameObject())) return m;
        for (const Transform* child : t->children()) {
            if (SpriteMask* m = LiveMaskOn(child->gameObject())) return m;
        }
    }
    return nullptr;
}

WorldPose WorldPose::Of(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

Quad MakeQuad(const WorldPose& pose, const Rect& local, const Rect& uv, const Texture* texture,
              Color32 color) {
    Quad q;
    q.texture = texture;
    q.color = color;
    q.corners = {pose.Apply({local.x, local.y}), pose.Apply({local.x + local.w, local.y}),
                 pose.Apply({local.x + local.w, local.y + local.h}),
                 pose.Apply({local.x, local.y + local.h})};
    // uv rect is top-left based: the bottom edge of the quad is uv.y + uv.h.
    q.uv = {Vec2{uv.x, uv.y + uv.h}, Vec2{uv.x + uv.w, uv.y + uv.h}, Vec2{uv.x + uv.w, uv.y},
            Vec2{uv.x, uv.y}};
    return q;
}

// Takes the extremes of all four corners because rotation can make any of them outermost: a 2 x 1
// rectangle turned by 90 degrees gives a box 1 wide and 2 high. The box has no depth.
Bounds QuadBounds(const WorldPose& pose, const Rect& local) {
    Vec2 c[4] = {pose.Apply({local.x, local.y}), pose.Apply({local.x + local.w, local.y}),
                 pose.Apply({local.x + local.w, local.y + local.h}),
                 pose.Apply({local.x, local.y + local.h})};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax({lo, pose.position.z}, {hi, pose.position.z});
}

}  // namespace eng

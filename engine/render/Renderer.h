#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldLoad.h"

#include <array>
#include <cstdint>

namespace eng {

class SpriteMask;

// How a renderer reacts to sprite masks.
enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

template <>
struct EnumNames<MaskInteraction> {
    static constexpr bool defined = true;
    static auto Get() {
        return std::array<std::pair<const char*, MaskInteraction>, 3>{
            {{"None", MaskInteraction::None},
             {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
             {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}}};
    }
};

// One textured quad in world space: corners counter-clockwise from the
// bottom-left, texture coordinates 0..1 from the texture's top-left.
struct Quad {
    const Texture* texture = nullptr;  // null: a flat colour
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv;
    Color32 color{255, 255, 255, 255};
};

// Where renderers put their quads; the drawing system batches them.
class QuadSink {
public:
    virtual ~QuadSink() = default;
    virtual void Add(const Quad& quad) = 0;
    // Pixels per world unit of the camera being drawn (text picks its raster
    // size from it).
    virtual float pixelsPerUnit() const = 0;
};

// Anything drawn by the cameras. Renderers draw in sorting layer order, then
// sorting order, then farther z first, then creation order. A renderer draws
// while it is enabled on an active object; its object's layer picks the
// cameras that see it.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // The mask that clips this renderer; null: the nearest live mask on an
    // ancestor or on a child of an ancestor (see docs/engine-drawing.md).
    SpriteMask* mask = nullptr;

    template <class T>
    static void Fields(FieldSet<T>& f) {
        f.Add("sortingLayer", &Renderer::sortingLayer)
            .Add("sortingOrder", &Renderer::sortingOrder)
            .Add("maskInteraction", &Renderer::maskInteraction)
            .Add("mask", &Renderer::mask);
    }

    Renderer();
    // World-space box around what this renderer draws (zero size when empty).
    virtual Bounds bounds() const = 0;
    // Appends this frame's quads in world space.
    virtual void Emit(QuadSink& sink) = 0;
    // The mask that applies (see `mask`), or null.
    SpriteMask* ActiveMask() const;
    std::uint64_t serial() const { return serial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t serial_;
};

// Shared by the renderers: the quad for `local` (a rectangle in the object's
// space) with texture rectangle `uv` (0..1 of the texture, top-left origin),
// mapped through the transform's world pose.
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    static WorldPose Of(const class Transform& t);
    Vec2 Apply(Vec2 local) const {
        Vec3 p = position + rotation.Rotate(Vec3{local.x * scale.x, local.y * scale.y, 0});
        return {p.x, p.y};
    }
};
Quad MakeQuad(const WorldPose& pose, const Rect& local, const Rect& uv, const Texture* texture,
              Color32 color);
Bounds QuadBounds(const WorldPose& pose, const Rect& local);

}  // namespace eng

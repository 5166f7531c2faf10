#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldLoad.h"

#include <memory>
#include <string>

namespace eng {

// Nine-slice margins in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// What a sprite is cut from. A rect with no width or height means the whole
// texture. The rect is in texture pixels from the image's top-left corner;
// the pivot is a fraction of the rect from its bottom-left corner.
struct SpriteDef {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    std::string name;
};

// A rectangle of a texture placed around a pivot, `pixelsPerUnit` texture
// pixels to one world unit. Immutable once made; share it freely.
class Sprite {
public:
    // Out-of-range values are corrected with a logged error (rect clipped to
    // the texture, pixels per unit 100, border dropped); a missing texture
    // becomes the placeholder.
    static std::shared_ptr<Sprite> Create(SpriteDef def);
    explicit Sprite(SpriteDef def);

    const std::shared_ptr<Texture>& texture() const { return def_.texture; }
    const Rect& rect() const { return def_.rect; }
    Vec2 pivot() const { return def_.pivot; }
    float pixelsPerUnit() const { return def_.pixelsPerUnit; }
    const SpriteBorder& border() const { return def_.border; }
    const std::string& name() const { return def_.name; }
    bool placeholder() const { return def_.texture && def_.texture->placeholder(); }

    // Size in world units at scale 1.
    Vec2 size() const {
        return {def_.rect.w / def_.pixelsPerUnit, def_.rect.h / def_.pixelsPerUnit};
    }
    // The sprite's rectangle in its local space (the pivot at the origin).
    Rect localRect() const {
        Vec2 s = size();
        return {-def_.pivot.x * s.x, -def_.pivot.y * s.y, s.x, s.y};
    }

private:
    SpriteDef def_;
};

// Scene data names a sprite by resource path ("Cars/Body", "Ui/Icons#play");
// null clears it. A missing sprite is a logged error and the placeholder.
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static bool Load(const nlohmann::json& j, std::shared_ptr<Sprite>& out, LoadContext& ctx,
                     std::string& why);
};

}  // namespace eng

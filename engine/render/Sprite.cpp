/*
 * Builds sprites from definitions that may be incomplete or out of range, and loads sprite fields
 * from scene data. Create corrects each value before the Sprite is made; the constructor itself
 * checks nothing.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ResourceField.h"

#include <cmath>

namespace eng {

Sprite::Sprite(SpriteDef def) : def_(std::move(def)) {}

std::shared_ptr<Sprite> Sprite::Create(SpriteDef def) {
    std::string who = "Sprite: Create: '" + def.name + "': ";
    if (!def.texture) {
        Log::Error(who + "no texture; using the placeholder");
        def.texture = Texture::MakePlaceholder(def.name);
    }
    // The order of the corrections matters: the rect is checked against the final texture,
    // placeholder included, and the border against the final rect.
    const float tw = static_cast<float>(def.texture->width());
    const float th = static_cast<float>(def.texture->height());
    Rect& r = def.rect;
    if (r.w <= 0 || r.h <= 0) {
        r = {0, 0, tw, th};
    } else if (!(r.x >= 0 && r.y >= 0 && r.x + r.w <= tw && r.y + r.h <= th)) {
        // The negated test above also sends NaN here. A rect from x = -10 with width 30 on a 64
        // pixel texture becomes x = 0, width 20; if nothing is left after clipping, the whole
        // texture is used.
        Log::Error(who + "rect lies outside the texture; clipped");
        float x0 = std::clamp(r.x, 0.0f, tw), y0 = std::clamp(r.y, 0.0f, th);
        float x1 = std::clamp(r.x + r.w, 0.0f, tw), y1 = std::clamp(r.y + r.h, 0.0f, th);
        r = (x1 > x0 && y1 > y0) ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, tw, th};
    }
    if (!(std::isfinite(def.pixelsPerUnit) && def.pixelsPerUnit > 0)) {
        Log::Error(who + "pixels per unit must be above 0; using 100");
        def.pixelsPerUnit = 100;
    }
    const SpriteBorder& b = def.border;
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > r.w ||
        b.bottom + b.top > r.h) {
        Log::Error(who + "border does not fit the sprite; dropped");
        def.border = {};
    }
    return std::make_shared<Sprite>(std::move(def));
}

bool FieldTraits<std::shared_ptr<Sprite>>::Load(const nlohmann::json& j,
                                                std::shared_ptr<Sprite>& out, LoadContext& ctx,
                                                std::string& why) {
    return LoadResourceField(j, out, ctx, why, "a sprite", &Graphics::LoadSprite);
}

}  // namespace eng

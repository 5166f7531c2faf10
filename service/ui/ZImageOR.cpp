/*
 * Rebuilds a sprite from the held texture; the shorter overloads fill in an empty border or the
 * texture's height and end in the last one, which replaces the previous sprite.
 */
#include "service/ui/ZImageOR.h"

namespace service {

// Without a texture 100 stands in, so a CreateSprite call still has a non-zero scale.
float ZImageOR::TextureHeight() const {
    return mr_textureOR ? static_cast<float>(mr_textureOR->height()) : 100.0f;
}

void ZImageOR::CreateSprite(eng::Vec2 pivot) {
    CreateSprite(pivot, eng::SpriteBorder{}, TextureHeight());
}

void ZImageOR::CreateSprite(eng::Vec2 pivot, float pixelsPerUnit) {
    CreateSprite(pivot, eng::SpriteBorder{}, pixelsPerUnit);
}

void ZImageOR::CreateSprite(eng::Vec2 pivot, eng::SpriteBorder border) {
    CreateSprite(pivot, border, TextureHeight());
}

void ZImageOR::CreateSprite(eng::Vec2 pivot, eng::SpriteBorder border, float pixelsPerUnit) {
    eng::SpriteDef def;
    def.texture = mr_textureOR;
    def.pivot = pivot;
    def.border = border;
    def.pixelsPerUnit = pixelsPerUnit;
    def.name = mr_textureOR ? mr_textureOR->name() : "ZImageOR";
    mr_spriteOR = eng::Sprite::Create(std::move(def));
}

}  // namespace service

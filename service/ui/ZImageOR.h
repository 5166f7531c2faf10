#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldLoad.h"

#include <memory>

namespace service {

// A texture from which a sprite over the whole texture is rebuilt for each
// orientation (its pixels per unit change with it).
class ZImageOR {
public:
    std::shared_ptr<eng::Texture> mr_textureOR;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mr_textureOR", &ZImageOR::mr_textureOR);
    }

    const std::shared_ptr<eng::Sprite>& _getSprite() const { return mr_spriteOR; }
    // Pixels per unit default to the texture's height (the sprite is 1 unit tall).
    void CreateSprite(eng::Vec2 pivot);
    void CreateSprite(eng::Vec2 pivot, float pixelsPerUnit);
    void CreateSprite(eng::Vec2 pivot, eng::SpriteBorder border);
    void CreateSprite(eng::Vec2 pivot, eng::SpriteBorder border, float pixelsPerUnit);

private:
    float TextureHeight() const;
    std::shared_ptr<eng::Sprite> mr_spriteOR;
};

}  // namespace service

#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"

#include <memory>

namespace service {

// A sprite renderer with sizing helpers (plain data inside a view).
class ZImage {
public:
    eng::SpriteRenderer* m_spRen = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_spRen", &ZImage::m_spRen);
    }

    virtual ~ZImage() = default;
    eng::SpriteRenderer* _spRen() const { return m_spRen; }
    // The sprite, then the size (0, 0): the sprite's own size.
    void SetSprite(std::shared_ptr<eng::Sprite> sprite);
    void SetSprite(std::shared_ptr<eng::Sprite> sprite, eng::Vec2 size);
    // The renderer's draw size (nine-sliced).
    virtual void SetSize(eng::Vec2 size);
    // Twice the renderer's current bounds extents, when it has a sprite.
    void SetSize();
};

}  // namespace service

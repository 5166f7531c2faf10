/*
 * Puts a sprite on the renderer and sizes it; the paths that set a size end in the virtual
 * SetSize(Vec2), so an override sees them, and without a renderer nothing happens here.
 */
#include "service/ui/ZImage.h"

namespace service {

void ZImage::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    SetSprite(std::move(sprite), {0, 0});
}

void ZImage::SetSprite(std::shared_ptr<eng::Sprite> sprite, eng::Vec2 size) {
    if (!m_spRen) return;
    m_spRen->sprite = std::move(sprite);
    SetSize(size);
}

void ZImage::SetSize(eng::Vec2 size) {
    if (!m_spRen) return;
    m_spRen->drawMode = eng::SpriteDrawMode::Sliced;
    m_spRen->size = size;
}

void ZImage::SetSize() {
    if (!m_spRen || !m_spRen->sprite) return;
    const eng::Bounds b = m_spRen->bounds();
    SetSize({2 * b.extents.x, 2 * b.extents.y});
}

}  // namespace service

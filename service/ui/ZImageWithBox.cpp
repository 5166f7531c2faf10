/*
 * The collider, when set, takes the new size even if there is no renderer.
 */
#include "service/ui/ZImageWithBox.h"

namespace service {

void ZImageWithBox::SetSize(eng::Vec2 size) {
    ZImage::SetSize(size);
    if (mh_boxCollider2d) mh_boxCollider2d->size = size;
}

}  // namespace service

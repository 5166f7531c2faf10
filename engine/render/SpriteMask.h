#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldLoad.h"

#include <memory>

namespace eng {

// A rectangle that clips the renderers set to draw inside (or outside) a
// mask. The rectangle is the sprite's (when set) or `size` around `center`,
// in the object's local space, so scaling the object scales the window. Masks
// clip to the screen-aligned box around that rectangle.
class SpriteMask : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Vec2 size{1, 1};
    Vec2 center;

    static void Fields(FieldSet<SpriteMask>& f);

    // The window in the object's local space.
    Rect localRect() const;
    // The world-space, axis-aligned box around the window.
    Rect worldRect() const;
    bool live() const { return live_; }

protected:
    void OnEnable() override { live_ = true; }
    void OnDisable() override { live_ = false; }

private:
    bool live_ = false;
};

}  // namespace eng

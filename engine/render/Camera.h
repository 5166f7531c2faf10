#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <cstdint>

namespace eng {

// An orthographic camera looking along +z. `orthographicSize` is half the
// height of the view in world units; the width follows the screen's aspect.
// A camera with a `minWidth` always shows at least that many world units
// across: on a narrower screen (a phone held upright) it shows the same
// content smaller and covers what lies above and below it with `letterbox`,
// so a scene laid out for landscape stays whole and playable in any shape.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float minWidth = 0;  // 0: the width simply follows the aspect
    Color letterbox = Color::Black();
    float depth = 0;                          // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xffffffffu;  // layers drawn (bit per layer)
    Color background = Color::Black();
    bool clearColor = true;  // false: draws over the cameras before it

    static void Fields(FieldSet<Camera>& f);

    // Screen pixels (origin bottom-left) to world; z is added to the camera's.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float aspect() const;
    // Half the height of what the screen shows in world units: the
    // orthographic size, grown where the screen is too narrow for minWidth.
    float viewHalfHeight() const;
    // World rectangle the camera sees.
    Rect ViewRect() const;
    // World rectangle of the scene's content: the view less the letterbox.
    Rect ContentRect() const;
    // Whether a screen point (pixels, bottom-left origin) falls on the
    // content rather than on a letterbox bar.
    bool ShowsScreenPoint(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

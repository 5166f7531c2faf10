#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <cstdint>

namespace eng {

// An orthographic camera looking along +z. `orthographicSize` is half the
// height of the view in world units; the width follows the screen's aspect.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = 0;                          // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xffffffffu;  // layers drawn (bit per layer)
    Color background = Color::Black();
    bool clearColor = true;  // false: draws over the cameras before it

    static void Fields(FieldSet<Camera>& f);

    // Screen pixels (origin bottom-left) to world; z is added to the camera's.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float aspect() const;
    // World rectangle the camera sees.
    Rect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

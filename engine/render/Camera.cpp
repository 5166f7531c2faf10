/*
 * Maps between screen pixels and world units for an orthographic view centred on the object's
 * position. The aspect sets the half height, and the point conversions and both rectangles are
 * built on it, so they agree at any window size. A camera is listed with the graphics system only
 * between enable and disable.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace eng {

void Camera::Fields(FieldSet<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("background", &Camera::background)
        .Add("clearColor", &Camera::clearColor)
        .Add("minWidth", &Camera::minWidth)
        .Add("letterbox", &Camera::letterbox);
}

float Camera::aspect() const {
    const Screen& s = engine().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

float Camera::viewHalfHeight() const {
    // With orthographicSize 5, minWidth 10 and aspect 0.5, the half height becomes max(5, 10 * 0.5
    // / 0.5) = 10.
    const float a = aspect();
    if (minWidth <= 0 || a <= 0) return orthographicSize;
    return std::max(orthographicSize, minWidth * 0.5f / a);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Screen& s = engine().screen();
    Vec3 cam = transform().position();
    float halfH = s.height * 0.5f;
    float unitsPerPixel = halfH > 0 ? viewHalfHeight() / halfH : 0;
    return {cam.x + (screen.x - s.width * 0.5f) * unitsPerPixel,
            cam.y + (screen.y - halfH) * unitsPerPixel, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    Vec3 cam = transform().position();
    float halfH = s.height * 0.5f;
    const float viewHalfH = viewHalfHeight();
    float pixelsPerUnit = viewHalfH > 0 ? halfH / viewHalfH : 0;
    return {(world.x - cam.x) * pixelsPerUnit + s.width * 0.5f,
            (world.y - cam.y) * pixelsPerUnit + halfH, world.z - cam.z};
}

Rect Camera::ViewRect() const {
    Vec3 cam = transform().position();
    float h = viewHalfHeight() * 2;
    float w = h * aspect();
    return {cam.x - w / 2, cam.y - h / 2, w, h};
}

Rect Camera::ContentRect() const {
    Rect view = ViewRect();
    // Only the height shrinks: a view 20 high with orthographicSize 5 leaves 10 of content, moved
    // up by 5 to stay centred.
    const float h = std::min(view.h, orthographicSize * 2);
    view.y += (view.h - h) / 2;
    view.h = h;
    return view;
}

bool Camera::ShowsScreenPoint(Vec2 screen) const {
    const Rect content = ContentRect();
    const Vec3 world = ScreenToWorldPoint({screen.x, screen.y, 0});
    // Bars lie only above and below, so x needs no test; points on the content's edge count as
    // inside.
    return world.y >= content.y && world.y <= content.y + content.h;
}

void Camera::OnEnable() {
    engine().graphics().AddCamera(this);
}
void Camera::OnDisable() {
    engine().graphics().RemoveCamera(this);
}

}  // namespace eng

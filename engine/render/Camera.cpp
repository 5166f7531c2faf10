#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace eng {

void Camera::Fields(FieldSet<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("background", &Camera::background)
        .Add("clearColor", &Camera::clearColor);
}

float Camera::aspect() const {
    const Screen& s = engine().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Screen& s = engine().screen();
    Vec3 cam = transform().position();
    float halfH = s.height * 0.5f;
    float unitsPerPixel = halfH > 0 ? orthographicSize / halfH : 0;
    return {cam.x + (screen.x - s.width * 0.5f) * unitsPerPixel,
            cam.y + (screen.y - halfH) * unitsPerPixel, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    Vec3 cam = transform().position();
    float halfH = s.height * 0.5f;
    float pixelsPerUnit = orthographicSize > 0 ? halfH / orthographicSize : 0;
    return {(world.x - cam.x) * pixelsPerUnit + s.width * 0.5f,
            (world.y - cam.y) * pixelsPerUnit + halfH, world.z - cam.z};
}

Rect Camera::ViewRect() const {
    Vec3 cam = transform().position();
    float h = orthographicSize * 2;
    float w = h * aspect();
    return {cam.x - w / 2, cam.y - h / 2, w, h};
}

void Camera::OnEnable() {
    engine().graphics().AddCamera(this);
}
void Camera::OnDisable() {
    engine().graphics().RemoveCamera(this);
}

}  // namespace eng

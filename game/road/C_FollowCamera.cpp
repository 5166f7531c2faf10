/*
 * Places the object at a fraction of the camera's view: at 0.5, a view starting at x = -8 and 16
 * wide gives x = 0. Without a camera it stays put.
 */
#include "game/road/C_FollowCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace game {

void C_FollowCamera::f_Follow() {
    const eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera) return;
    eng::Rect view = camera->ViewRect();
    eng::Vec3 position = transform().position();
    transform().SetPosition(
        {view.x + m_viewport.x * view.w, view.y + m_viewport.y * view.h, position.z});
}

}  // namespace game

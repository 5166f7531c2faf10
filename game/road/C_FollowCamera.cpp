#include "game/road/C_FollowCamera.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game {

void C_FollowCamera::f_Follow() {
    const eng::Camera* camera = engine().MainCamera();
    if (!camera) return;
    eng::Rect view = camera->ViewRect();
    eng::Vec3 position = transform().position();
    transform().SetPosition(
        {view.x + m_viewport.x * view.w, view.y + m_viewport.y * view.h, position.z});
}

}  // namespace game

#include "game/road/C_Speedometr.h"

#include "engine/core/Transform.h"
#include "game/road/C_Physics.h"

namespace game {

void C_Speedometr::f_Work() {
    C_Physics* physics = C_Physics::f_GetUsed();
    float speed = physics ? physics->m_speed : 0;
    // (0, 0, speed / 500, 1) read as a rotation: 2 x atan(speed / 500) about z.
    if (mt_arrow) mt_arrow->SetLocalRotation(eng::Quat::Normalized(0, 0, speed / 500, 1));
}

}  // namespace game

#include "game/core/C_Touch.h"

#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "game/core/C_TouchController.h"

namespace game {

void C_Touch::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
}

void C_Touch::OnRemove() {
    // A held object that goes must not be called again.
    if (auto* controller = C_TouchController::mc_this) controller->f_Forget(this);
}

void C_Touch::f_OffOnCollider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

}  // namespace game

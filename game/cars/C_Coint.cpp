#include "game/cars/C_Coint.h"

#include "engine/GameObject.h"

namespace game {

void C_Coint::f_Init() {
    if (!mc_this) mc_this = this;
}

void C_Coint::OnRemove() {
    C_Touch::OnRemove();
    if (mc_this == this) mc_this = nullptr;
}

void C_Coint::f_Activ(bool _activ, bool /*_centr*/) {
    gameObject().SetActive(_activ);
}

}  // namespace game

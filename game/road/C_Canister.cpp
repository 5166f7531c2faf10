/*
 * Sends the can to the fuel gauge and adds fuel on arrival; without a gauge it has no target.
 */
#include "game/road/C_Canister.h"

#include "game/core/WithThis.h"
#include "game/road/C_Fuel.h"

namespace game {

eng::Transform* C_Canister::f_Target() const {
    return C_Fuel::mc_this ? C_Fuel::mc_this->f_GetTransform() : nullptr;
}

void C_Canister::f_Arrive() {
    WithThis<C_Fuel>([&](C_Fuel& fuel) { fuel.f_AddFuel(); });
}

}  // namespace game

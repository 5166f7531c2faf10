/*
 * Credits a collected coin to the trip and to the stored total, through the coin counter when
 * there is one.
 */
#include "game/road/C_CointMuve.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/cars/C_Coint.h"
#include "game/core/WithThis.h"
#include "game/road/C_MG_Road.h"

namespace game {

eng::Transform* C_CointMuve::f_Target() const {
    return C_Coint::mc_this ? C_Coint::mc_this->f_GetTransform() : nullptr;
}

void C_CointMuve::f_Arrive() {
    WithThis<C_MG_Road>([&](C_MG_Road& road) { road.m_coint += kCoint; });
    if (C_Coint::mc_this) {
        C_Coint::mc_this->f_AddCoint(kCoint);
        // The counter stores the coins itself; going on would credit them twice.
        return;
    }
    // No counter in the scene: the coins still reach the store.
    eng::Log::Error("C_CointMuve: f_Arrive: ERROR : no coin counter; the coins go to the store");
    eng::Prefs& prefs = engine().prefs();
    // Added under the counter's own key: 40 stored becomes 50.
    prefs.SetInt(C_Coint::mk_coint, prefs.GetInt(C_Coint::mk_coint) + kCoint);
}

}  // namespace game

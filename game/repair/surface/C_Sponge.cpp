/*
 * Passes the work state on to f_WorkSound, with m_sponge choosing the sound.
 */
#include "game/repair/surface/C_Sponge.h"
#include "game/core/C_Sound.h"

namespace game {

void C_Sponge::f_WorkParticle(bool _activ) {
    f_WorkSound(_activ, m_sponge ? C_Sound::kOtherSponge : C_Sound::kOtherRag);
}

}  // namespace game

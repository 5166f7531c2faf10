#include "game/repair/surface/C_Sponge.h"

namespace game {

namespace {
constexpr int kSpongeSound = 6;
constexpr int kRagSound = 14;
}  // namespace

void C_Sponge::f_WorkParticle(bool _activ) {
    f_WorkSound(_activ, m_sponge ? kSpongeSound : kRagSound);
}

}  // namespace game

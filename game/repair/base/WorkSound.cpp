/*
 * Turns a held noise on and off through the game sound, with m_loop remembering that a stop is
 * owed.
 */
#include "game/repair/base/WorkSound.h"

#include "game/core/C_Sound.h"

namespace game {

void WorkSound::f_Set(bool _activ, int _clip) {
    C_Sound* sound = C_Sound::mc_this;
    if (_activ) {
        m_loop = true;
        if (sound) sound->f_OtherLoop(_clip);
    } else if (m_loop) {
        m_loop = false;
        if (sound) sound->f_OtherSound(_clip, false);
    }
}

}  // namespace game

#pragma once

#include <utility>

namespace game {

// Runs `call` on T's single instance (`T::mc_this`) when there is one and does
// nothing otherwise: a level, a tool or a test scene may run without it.
//     WithThis<C_Sound>([](C_Sound& sound) { sound.f_Clik(C_Sound::kClikQuit); });
template <class T, class Call>
void WithThis(Call&& call) {
    if (T* instance = T::mc_this) std::forward<Call>(call)(*instance);
}

}  // namespace game

/*
 * Each f_Work call adds one frame's time and fades the sprite; the call that reaches m_workSeconds
 * hides the object and sets m_work, so later calls do nothing.
 */
#include "game/repair/standin/C_StandInProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kFadedAlpha = 0.2f;  // how faint it gets just before it goes
}

void C_StandInProblem::f_SetAlpha(float _alpha) {
    if (ms_spriteRender) ms_spriteRender->color = {1, 1, 1, _alpha};
}

void C_StandInProblem::f_Init() {
    C_Problem::f_Init();
    m_time = 0;
    f_SetAlpha(1);
}

void C_StandInProblem::f_ActivProblem(bool _activ) {
    f_ActivUnfixed(_activ);
}

bool C_StandInProblem::f_Work() {
    if (m_work) return false;
    m_time += eng::Time::deltaTime();
    const float seconds = std::max(m_workSeconds, 0.0f);
    if (m_time < seconds) {
        // Halfway through, alpha is 1 - 0.8 * 0.5 = 0.6; zero or negative m_workSeconds finishes
        // on the first call, so this never divides by zero.
        f_SetAlpha(1 - (1 - kFadedAlpha) * m_time / seconds);
        return true;
    }
    gameObject().SetActive(false);
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    m_work = true;
    return false;
}

}  // namespace game

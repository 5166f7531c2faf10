/*
 * Runs a repair frame by frame: f_Work scales m_speed by the frame time, hands that amount to the
 * kind's f_Advance and finishes the fault once it answers true. OnCreate first replaces values
 * that could keep this from ending.
 */
#include "game/repair/base/A_FadeProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"

#include <cmath>
#include <string>

namespace game {

void A_FadeProblem::OnCreate() {
    C_Problem::OnCreate();
    // NaN would pass the test for zero or less, as its comparisons are false, so isfinite is
    // needed too.
    if (!std::isfinite(m_speed) || m_speed <= 0) {
        eng::Log::Error("RepairScene: '" + gameObject().Path() + "' m_speed is " +
                        std::to_string(m_speed) + ": the fault would never be fixed; " +
                        std::to_string(m_defaultSpeed) + " is used");
        m_speed = m_defaultSpeed;
    }
    if (!std::isfinite(m_done)) {
        eng::Log::Error("RepairScene: '" + gameObject().Path() + "' m_done is no number; " +
                        std::to_string(m_defaultDone) + " is used");
        m_done = m_defaultDone;
    }
}

void A_FadeProblem::f_ActivProblem(bool _activ) {
    f_ActivUnfixed(_activ);
}

bool A_FadeProblem::f_Work() {
    // A fixed fault is hidden, so no ray finds it; the guard keeps a second burst away.
    if (m_work) return false;
    // At speed 0.5 a frame of 0.02 s moves the repair by 0.01.
    if (!f_Advance(m_speed * eng::Time::deltaTime())) return true;
    gameObject().SetActive(false);
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    m_work = true;
    return false;
}

}  // namespace game

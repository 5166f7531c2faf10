/*
 * Grows the thread of one stitch frame by frame: f_Init takes it back to nothing, and each f_Work
 * call adds the frame's time, widens the thread along the curve and answers whether the stitch is
 * finished.
 */
#include "game/repair/handwork/C_Hole.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"

#include <cmath>

namespace game {

namespace {
constexpr float kStitchSpeed = 2;  // half a second a stitch
constexpr float kNitkaLengh = 0.5f;
}  // namespace

void C_Hole::OnCreate() {
    CheckRepairPart(ms_nitka, *this, "C_Hole.ms_nitka", "no thread is seen");
    // The finite test is needed for NaN, which the comparison with 0 alone would let through.
    if (!std::isfinite(m_nitkaLengh) || m_nitkaLengh <= 0) {
        eng::Log::Error("RepairScene: '" + gameObject().Path() + "' C_Hole.m_nitkaLengh is " +
                        std::to_string(m_nitkaLengh) + ": the thread would not be seen; " +
                        std::to_string(kNitkaLengh) + " is used");
        m_nitkaLengh = kNitkaLengh;
    }
}

void C_Hole::f_SetWidth(float _width) {
    if (ms_nitka) ms_nitka->size.x = _width;
}

void C_Hole::f_Init() {
    m_time = 0;
    ac_work = C_Variable::f_GetCurve(0, m_nitkaLengh);
    m_done = false;
    f_SetWidth(0);
    gameObject().SetActive(false);
}

bool C_Hole::f_Work() {
    gameObject().SetActive(true);
    // Time counts only in frames that call this, so a pause keeps the progress. Two frames of 0.25
    // s add 0.5 each and finish the stitch.
    m_time += kStitchSpeed * eng::Time::deltaTime();
    f_SetWidth(ac_work.Evaluate(m_time));
    if (m_time >= 1) {
        m_done = true;
        return true;
    }
    return m_done;
}

}  // namespace game

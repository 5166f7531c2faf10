/*
 * Runs the work inside the transmission close-up, where each connected wire moves the gear knob
 * along one path. f_ActivProblem resets everything and starts IEActiv, which brings the wire ends
 * in. Each end that reaches its socket calls f_Work, and IEWorkTransmission then moves the knob
 * and counts the connection. m_count is both the number of connections made and the index of the
 * next path. The input gate is closed while ends arrive and while the knob moves, and the last
 * connection passes control to C_Transmission::f_DoneBG.
 */
#include "game/repair/transmission/C_TransmissionProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/transmission/C_Transmission.h"
#include "game/repair/transmission/C_WireTransmissionMuve.h"
#include "game/repair/transmission/C_WireTransmissionTarget.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kShiftSpeed = 1.5f;  // 2/3 s a path
constexpr float kKnobZ = -0.5f;
}  // namespace

void C_TransmissionProblem::OnCreate() {
    C_Problem::OnCreate();
    CheckRepairPart(c_transmission, *this, "C_TransmissionProblem.c_transmission",
                    "the repair is never reported");
    for (int i = 0; i < kWires; ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        CheckRepairPart(c_target[static_cast<size_t>(i)], *this,
                        "C_TransmissionProblem.c_target" + at, "that wire has no socket");
        CheckRepairPart(c_muve[static_cast<size_t>(i)], *this, "C_TransmissionProblem.c_muve" + at,
                        "that wire end never comes, and the close-up cannot be finished");
    }
    CheckRepairPart(mt_transmission, *this, "C_TransmissionProblem.mt_transmission",
                    "no gear knob moves");
    // Both lists are needed in full, because path k takes its x from one and its y from the other.
    CheckRepairPart(
        static_cast<int>(ac_muveX.size()) >= kWires && static_cast<int>(ac_muveY.size()) >= kWires,
        *this, "C_TransmissionProblem.ac_muveX/ac_muveY",
        "a path per connection is needed; the knob stays put where one is missing");
}

void C_TransmissionProblem::f_Gate(bool _open) {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = _open; });
}

void C_TransmissionProblem::f_MuveTrans(float _x, float _y) {
    if (mt_transmission) mt_transmission->SetLocalPosition({_x, _y, kKnobZ});
}

bool C_TransmissionProblem::f_PathAt(int _k, float _step, eng::Vec2& _at) {
    const auto k = static_cast<size_t>(_k);
    // On failure _at is left untouched, so callers may use it only when the answer is true.
    if (k < ac_muveX.size() && k < ac_muveY.size() && !ac_muveX[k].Empty() &&
        !ac_muveY[k].Empty()) {
        _at = {ac_muveX[k].Evaluate(_step), ac_muveY[k].Evaluate(_step)};
        return true;
    }
    // The knob loop asks every frame, so the index last reported is remembered and a missing path
    // does not fill the log.
    if (m_reportedPath != _k) {
        m_reportedPath = _k;
        eng::Log::Error("C_TransmissionProblem: f_PathAt: ERROR : '" + gameObject().Path() +
                        "' has no knob path " + std::to_string(_k) + "; the knob stays put");
    }
    return false;
}

void C_TransmissionProblem::f_ActivProblem(bool /*_activ*/) {
    // Reset before the knob is placed and the ends come in, so the first connection uses path 0
    // again.
    m_count = 0;
    for (int i = 0; i < kWires; ++i) {
        if (C_WireTransmissionTarget* target = c_target[static_cast<size_t>(i)])
            target->f_ActivTarget(false);
        if (C_WireTransmissionMuve* muve = c_muve[static_cast<size_t>(i)]) muve->f_Init();
    }
    eng::Vec2 start;
    if (f_PathAt(0, 0, start)) f_MuveTrans(start.x, start.y);
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_TransmissionProblem::IEActiv() {
    f_Gate(false);
    co_await eng::WaitSeconds{0.5f};
    // The ends start at 0.5, 0.6 and 0.7 s after the close-up opens. The pause comes before an
    // end, not after it, so the gate opens as soon as the last one has started.
    for (int i = 0; i < kWires; ++i) {
        if (i > 0) co_await eng::WaitSeconds{0.1f};
        if (C_WireTransmissionMuve* muve = c_muve[static_cast<size_t>(i)]) muve->f_Activ();
    }
    f_Gate(true);
}

bool C_TransmissionProblem::f_Work() {
    // Returns at once; the connection is counted only when the sequence has brought the knob to
    // the end of its path.
    StartSequence(IEWorkTransmission(), "IEWorkTransmission");
    return false;
}

eng::Sequence C_TransmissionProblem::IEWorkTransmission() {
    f_Gate(false);
    co_await eng::WaitSeconds{0.2f};
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherTransmission, true); });
    float step = 0;
    while (true) {
        eng::Vec2 at;
        // The knob is placed before the end test and step is capped at 1, so it stops exactly at
        // the path's end. With frames of 0.1 s, step runs 0.15, 0.3 and so on to 0.9, then 1.05,
        // which is evaluated as 1.
        if (f_PathAt(m_count, std::min(step, 1.0f), at)) f_MuveTrans(at.x, at.y);
        if (step >= 1) break;
        co_await eng::WaitFrame{};
        step += kShiftSpeed * eng::Time::deltaTime();
    }
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherTransmission, true); });
    f_Gate(true);
    // Raised only after the move, which still needed the old index. The first two connections give
    // 1 and 2 and end here; the third gives 3 and goes on to finish the repair.
    if (++m_count < kWires) co_return;
    co_await eng::WaitSeconds{0.5f};
    // Closed again so that nothing can be pressed during the fade that f_DoneBG starts.
    f_Gate(false);
    m_work = true;
    if (c_transmission) {
        c_transmission->f_DoneBG();
    } else {
        f_Gate(true);  // logged at creation; the back button still leaves
    }
}

}  // namespace game

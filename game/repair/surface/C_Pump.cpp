/*
 * Runs the pump as two modes switched by m_workPump: carried like other tools, or planted on a
 * wheel and worked by taps. f_Up plants it when f_Ray finds a wheel, and IEStartWorkPump raises
 * the handle; from then on each f_Down starts IEWorkPump, which advances the wheel in c_workWheel
 * by one step. The stroke that fills the tyre clears both fields and starts the return.
 * f_ActivProblem chooses the flat wheel beforehand and puts the pump at rest.
 */
#include "game/repair/surface/C_Pump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
constexpr float kStepSpeed = 2;       // the handle's rise and each half stroke: 0.5 s
constexpr float kArrowStart = -0.7f;  // the needle's turn value with a flat tyre
constexpr float kArrowStroke = 0.5f;  // and how far each stroke moves it on
}  // namespace

void C_Pump::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(mt_pumpWork, *this, "C_Pump.mt_pumpWork", "the handle does not move");
    CheckRepairPart(mt_pumpArrpow, *this, "C_Pump.mt_pumpArrpow", "the needle does not move");
    CheckRepairPart(mt_air, *this, "C_Pump.mt_air", "no air puff");
    const std::string name = "RepairScene: '" + gameObject().Path() + "' C_Pump.";
    for (size_t s = 0; s < s_problem.size(); ++s) {
        const auto& wheels = s_problem[s].c_problem;
        // Both checks only report: a set of another size stays in use, and f_ActivProblem draws
        // from however many wheels it holds.
        if (wheels.size() != 2) {
            eng::Log::Error(name + "s_problem[" + std::to_string(s) + "] holds " +
                            std::to_string(wheels.size()) + " wheels; a car has 2");
        }
        for (size_t i = 0; i < wheels.size(); ++i) {
            if (wheels[i] && !dynamic_cast<const C_Wheel*>(wheels[i])) {
                eng::Log::Error(name + "s_problem[" + std::to_string(s) + "].c_problem[" +
                                std::to_string(i) + "] '" + wheels[i]->gameObject().Path() +
                                "' is no C_Wheel: the pump cannot work it");
            }
        }
    }
}

void C_Pump::f_SetHandle(float _y) {
    if (!mt_pumpWork) return;
    eng::Vec3 p = mt_pumpWork->localPosition();
    mt_pumpWork->SetLocalPosition({p.x, _y, p.z});
}

void C_Pump::f_Init() {
    C_Instrument::f_Init();
    m_idProblem = -1;
    f_InitPump();
}

// Sets the pose without animation. A puff at x/y scale 0 is invisible though its object stays
// active, so a stroke only has to scale it up.
void C_Pump::f_InitPump() {
    f_SetHandle(m_handleDown);
    if (mt_pumpArrpow) mt_pumpArrpow->SetLocalRotation(f_Turn(kArrowStart));
    if (mt_air) {
        mt_air->SetLocalPosition(m_airStart);
        mt_air->SetLocalScale({0, 0, 1});
    }
    m_workPump = false;
    c_workWheel = nullptr;
}

void C_Pump::f_ActivProblem(bool _activ) {
    const S_Problem* set = f_GetProblem();
    if (!_activ) {
        if (set) set->f_ActivProblem(false);
        return;
    }
    // Runs before the early return, so the pump is at rest even when there is no wheel to make
    // flat.
    f_InitPump();
    if (!set || set->c_problem.empty()) return;
    // Drawn once and kept until f_Init sets -1 again, so activating the problem again in between
    // makes the same wheel flat.
    if (m_idProblem < 0) {
        m_idProblem = engine().random().Range(0, static_cast<int>(set->c_problem.size()));
    }
    set->f_ActivProblem(m_idProblem);
}

void C_Pump::f_Down(eng::Vec2 _clik) {
    // Planted, the base pick-up is skipped, so a tap works the handle and cannot lift the pump off
    // the wheel.
    if (m_workPump) {
        StartSequence(IEWorkPump(), "IEWorkPump");
        return;
    }
    C_Instrument::f_Down(_clik);
}

void C_Pump::f_Drag(eng::Vec2 _pos) {
    if (!m_workPump) C_Instrument::f_Drag(_pos);
}

void C_Pump::f_Up() {
    // The release that ends a tap on the planted pump must stop here; going on to f_Ray would take
    // the wheel again and restart the handle's rise.
    if (m_workPump) return;
    if (!f_Ray()) {
        C_Instrument::f_Up();
        return;
    }
    // Set before the rise starts, so input during the rise already finds the pump planted.
    m_workPump = true;
    StartSequence(IEStartWorkPump(), "IEStartWorkPump");
}

// More than a test: a hit also hides the help and stores c_workWheel, which later strokes rely on.
// A miss leaves both untouched.
bool C_Pump::f_Ray() {
    C_Wheel* wheel = f_RayProblem<C_Wheel>();
    if (!wheel) return false;
    f_Help(false);
    c_workWheel = wheel->f_StartWork();
    return wheel->f_Work();
}

// Has no co_await of its own, so it is a plain function: the hand goes at the call, before the
// returned base sequence is run.
eng::Sequence C_Pump::IEDiactiv() {
    // Waiting for a tap, the hand points at the pump; nothing else would hide it.
    if (m_workPump) f_Help(false);
    return C_Instrument::IEDiactiv();
}

void C_Pump::f_HelpPump() {
    if (C_Help::mc_this)
        C_Help::mc_this->f_SetHelp(mt_trans->position().xy() + m_helpPump, m_helpPumpRadius);
}

eng::Sequence C_Pump::IEStartWorkPump() {
    // Starting at the handle's present height avoids a jump; with no handle the value only feeds a
    // curve that f_SetHandle ignores.
    const float from = mt_pumpWork ? mt_pumpWork->localPosition().y : m_handleDown;
    const eng::Curve rise = C_Variable::f_GetCurve(from, m_handleUp);
    eng::SequenceHandle up =
        f_AnimOffCollider(*this, "IEStartWorkPump", kStepSpeed,
                          [this, rise](float step) { f_SetHandle(rise.Evaluate(step)); });
    co_await up;
    f_HelpPump();
    f_OffOnCollider(true);
}

eng::Sequence C_Pump::IEWorkPump() {
    f_Help(false);
    const eng::Curve handle = C_Variable::f_GetCurve(m_handleUp, m_handleDown);
    // From where the needle is: v = z / w of its turn.
    const float from = mt_pumpArrpow ? f_TurnValue(mt_pumpArrpow->localRotation()) : kArrowStart;
    // Each stroke adds to the needle's present value. A tyre of four sprites takes three strokes:
    // -0.7 to -0.2, then 0.3, then 0.8.
    const eng::Curve arrow = C_Variable::f_GetCurve(from, from + kArrowStroke);
    const eng::Curve airX = C_Variable::f_GetCurve(m_airStart.x, m_airEnd.x);
    // The puff lifts a little over its way and settles at the end.
    const float lift = m_airStart.y + 1.2f * (m_airEnd.y - m_airStart.y);
    const eng::Curve airY = C_Variable::f_GetCurve(m_airStart.y, lift, m_airEnd.y, 0.7f);
    // Back at 0 as the press ends, so no puff is left standing during the release.
    const eng::Curve airScale = C_Variable::f_GetCurve(0, 1, 0, 0.5f);
    eng::SequenceHandle press =
        f_AnimOffCollider(*this, "IEWorkPump", kStepSpeed, [=, this](float step) {
            f_SetHandle(handle.Evaluate(step));
            if (mt_pumpArrpow) mt_pumpArrpow->SetLocalRotation(f_Turn(arrow.Evaluate(step)));
            if (mt_air) {
                const float s = airScale.Evaluate(step);
                mt_air->SetLocalScale({s, s, 1});
                mt_air->SetLocalPosition({airX.Evaluate(step), airY.Evaluate(step), m_airStart.z});
            }
        });
    co_await press;
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherPump, true); });
    // The tyre grows at the bottom of the stroke, between press and release. The answer is kept
    // until the handle is up again, as it decides whether to wait for another tap or go home.
    // Without a wheel it is false.
    const bool done = c_workWheel && c_workWheel->f_SetWork();
    // The press curve read backwards: step 0 gives m_handleDown and step 1 gives m_handleUp, ready
    // for the next press.
    eng::SequenceHandle release = StartSequence(
        IEStep(kStepSpeed, [this, handle](float step) { f_SetHandle(handle.Evaluate(1 - step)); }),
        "IEWorkPump");
    co_await release;
    if (!done) {
        f_HelpPump();
        f_OffOnCollider(true);
        co_return;
    }
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(mt_trans->position().xy()); });
    c_workWheel = nullptr;
    // Off the wheel now: were anything left to pump, it can be carried again.
    m_workPump = false;
    StartSequence(IEReturn(), "IEReturn");
}

}  // namespace game

/*
 * Animates the sealant gun and passes its work on to the crack under it. Each f_Drag moves the gun
 * and then calls f_Ray, which gives the crack found one f_Work step and starts IEDetect on first
 * contact. Losing the crack or letting go leads to f_InitInstrument, which undoes everything
 * IEDetect has set. m_detect links the two, so one contact starts one squeeze.
 */
#include "game/repair/handwork/C_Sealant.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/handwork/C_SealantProblem.h"

namespace game {

namespace {
constexpr float kPistonOut = 0.23f;  // the piston's local x at rest
constexpr float kPistonIn = 0.1f;    // and squeezed in
constexpr float kPistonZ = 0.1f;
constexpr float kPenUp = -0.45f;       // the nozzle's turn value at rest; 0 squeezing
// The same rate as the crack's filling, so on an empty crack under steady contact the piston gets
// in as the crack gets full.
constexpr float kSqueezeSpeed = 0.3f;  // about 3.3 s
}  // namespace

void C_Sealant::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(mt_sealantPiston, *this, "C_Sealant.mt_sealantPiston", "no piston moves");
    CheckRepairPart(mt_sealantSealantPen, *this, "C_Sealant.mt_sealantSealantPen",
                    "the nozzle does not turn");
    CheckRepairPart(mg_particleRay, *this, "C_Sealant.mg_particleRay", "no stream is seen");
}

void C_Sealant::f_Init() {
    C_Instrument::f_Init();
    f_InitInstrument();
}

void C_Sealant::f_InitInstrument() {
    f_WorkSound(false, C_Sound::kOtherSealant);
    // The squeeze is stopped before the pose is restored, or it would write its own piston and
    // nozzle values again on the next frame.
    StopSequences("IEDetect");
    if (mt_sealantPiston) {
        const float y = mt_sealantPiston->localPosition().y;
        mt_sealantPiston->SetLocalPosition({kPistonOut, y, kPistonZ});
    }
    if (mt_sealantSealantPen) mt_sealantSealantPen->SetLocalRotation(f_Turn(kPenUp));
    if (mg_particleRay) mg_particleRay->SetActive(false);
    m_detect = false;
}

void C_Sealant::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    f_Ray();
}

void C_Sealant::f_Up() {
    C_Instrument::f_Up();
    f_InitInstrument();
}

bool C_Sealant::f_Ray() {
    C_SealantProblem* crack = f_RayProblem<C_SealantProblem>();
    if (!crack) {
        f_InitInstrument();
        return false;
    }
    f_Help(false);
    // The result is not needed: a full crack disables its own box, so a later ray misses it and
    // puts the gun at rest.
    crack->f_Work();
    if (!m_detect) {
        m_detect = true;
        StartSequence(IEDetect(), "IEDetect");
    }
    return false;
}

eng::Sequence C_Sealant::IEDetect() {
    if (mg_particleRay) mg_particleRay->SetActive(true);
    const eng::Curve piston = C_Variable::f_GetCurve(kPistonOut, kPistonIn);
    const eng::Curve pen = C_Variable::f_GetCurve(kPenUp, 0);
    // Asked for once: while the channel still plays the take sound the stream runs silently.
    f_WorkSound(true, C_Sound::kOtherSealant);
    float t = 0;
    // The piston goes from x 0.23 at t 0 to 0.1 at t 1. When the loop ends, m_detect and the
    // stream stay on, so the gun holds its squeezed pose until f_InitInstrument.
    while (t < 1) {
        t += kSqueezeSpeed * eng::Time::deltaTime();
        if (mt_sealantPiston) {
            const float y = mt_sealantPiston->localPosition().y;
            mt_sealantPiston->SetLocalPosition({piston.Evaluate(t), y, kPistonZ});
        }
        if (mt_sealantSealantPen) mt_sealantSealantPen->SetLocalRotation(f_Turn(pen.Evaluate(t)));
        co_await eng::WaitFrame{};
    }
}

}  // namespace game

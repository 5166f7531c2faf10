/*
 * Drives a nozzle whose stream follows the hand and whose gauge follows the work. f_Down and f_Up
 * grow and shrink the stream wherever the nozzle is, while f_WorkStep moves the needle and
 * f_WorkParticle switches drips and sound. The needle keeps its own count, so m_arrowSpeed has to
 * match the time the tank takes.
 */
#include "game/repair/surface/C_Gas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

#include <cmath>

namespace game {

namespace {
constexpr float kPetrolSpeed = 5;
constexpr float kArrowSpeed = 0.4f;  // 5 s from empty to full, as the tank fills
}  // namespace

void C_Gas::OnCreate() {
    A_HoverInstrument::OnCreate();
    CheckRepairPart(mt_petrol, *this, "C_Gas.mt_petrol", "no petrol stream");
    CheckRepairPart(mt_arrow, *this, "C_Gas.mt_arrow", "the gauge does not move");
    // The finite test is needed for NaN, which would pass the comparison with 0 unnoticed.
    if (!std::isfinite(m_arrowSpeed) || m_arrowSpeed <= 0) {
        eng::Log::Error("RepairScene: '" + gameObject().Path() + "' C_Gas.m_arrowSpeed is " +
                        std::to_string(m_arrowSpeed) + ": the needle would never move; " +
                        std::to_string(kArrowSpeed) + " is used");
        m_arrowSpeed = kArrowSpeed;
    }
}

void C_Gas::f_SetArrow() {
    if (mt_arrow) mt_arrow->SetLocalRotation(f_Turn(m_arrowRotate));
}

void C_Gas::f_Init() {
    A_HoverInstrument::f_Init();
    m_arrowRotate = 1;
    if (mt_petrol) mt_petrol->SetLocalScale({0, 0, 1});
    f_SetArrow();
    // Set before f_WorkParticle, which switches the drips off through this pointer.
    mp_emission = mp_particle ? &mp_particle->emission : nullptr;
    f_WorkParticle(false);
}

C_Instrument* C_Gas::f_Activ(int _idInstrument) {
    // A shrink cut short when the nozzle was put away leaves the stream out.
    if (mt_petrol) mt_petrol->SetLocalScale({0, 0, 1});
    return A_HoverInstrument::f_Activ(_idInstrument);
}

void C_Gas::f_StartPetrol(bool _activ) {
    // A quick press and release would otherwise leave growing and shrinking both setting the
    // stream's scale.
    StopSequences("IEActivPetrol");
    if (mt_petrol) StartSequence(IEActivPetrol(_activ), "IEActivPetrol");
}

void C_Gas::f_Down(eng::Vec2 _clik) {
    A_HoverInstrument::f_Down(_clik);
    f_StartPetrol(true);
}

void C_Gas::f_Up() {
    A_HoverInstrument::f_Up();
    f_StartPetrol(false);
}

eng::Sequence C_Gas::IEActivPetrol(bool _activ) {
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    return IEStep(kPetrolSpeed, f_ScaleStep(mt_petrol, std::move(curve)));
}

void C_Gas::f_Help(bool _activ) {
    C_Help* help = C_Help::mc_this;
    if (!help) return;
    if (!_activ) {
        // Switching off comes before the fault set is looked at, so the hand goes away even when
        // no set is found.
        help->f_SetDiactiv();
        return;
    }
    const S_Problem* set = f_GetProblem();
    if (!set || set->f_CheckProblem()) return;
    help->f_SetHelp(set->f_GetPosProblem() + m_helpOffset, m_helpRadius);
}

void C_Gas::f_WorkStep() {
    // From 1 at 0.4 a second the value reaches -1 after 5 s; it may fall further, but the needle
    // is no longer turned.
    m_arrowRotate -= m_arrowSpeed * eng::Time::deltaTime();
    if (m_arrowRotate > -1) f_SetArrow();
}

void C_Gas::f_WorkParticle(bool _activ) {
    if (mp_emission) mp_emission->enabled = _activ;
    f_WorkSound(_activ, C_Sound::kOtherGas);
}

}  // namespace game

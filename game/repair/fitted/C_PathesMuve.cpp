/*
 * Takes one patch from its lay-out place onto its hole. On release f_Drop looks for a hole that
 * accepts m_id; if there is one, IEWork flies the patch there, fixes the hole and has c_patches
 * check for the finish. m_work is set when the flight starts and m_flying marks it as unfinished,
 * which lets f_Diactiv undo a landing that has not happened yet.
 */
#include "game/repair/fitted/C_PathesMuve.h"

#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PatchesProblem.h"

namespace game {

void C_PathesMuve::f_Init() {
    f_StopMotion();
    m_work = false;
    m_flying = false;
    mg_target = nullptr;
    gameObject().SetActive(false);
}

void C_PathesMuve::f_Activ(bool _activ) {
    if (m_work) return;
    C_CarController* cars = C_CarController::mc_this;
    // Tinted at each lay-out, so the patch follows a change of car; with no car it keeps the
    // colour it had.
    if (ms_spriteRender && cars && cars->c_usedCar)
        ms_spriteRender->color = cars->c_usedCar->mc_startColor;
    if (!_activ) {
        f_StopMotion();
        gameObject().SetActive(false);
        return;
    }
    f_PopIn(C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f), C_Sound::kOtherPathches);
}

void C_PathesMuve::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->c_usedCar) cars->c_usedCar->f_SetAnimation(E_Animation::Fear);
    if (C_Help::mc_this && c_patches)
        C_Help::mc_this->f_SetHelp(c_patches->f_GetPosProblem(m_id), kHelpRadius);
}

void C_PathesMuve::f_Drag(eng::Vec2 _pos) {
    f_Hold(_pos, 0, kHeldZ);
}

void C_PathesMuve::f_Up() {
    if (C_Help::mc_this) C_Help::mc_this->f_SetDiactiv();
    if (C_PatchesProblem* hole = f_Drop()) {
        mg_target = &hole->gameObject();
        f_StopMotion();
        StartSequence(IEWork(hole), "IEWork");
        return;
    }
    f_Return(1, true);
}

C_PatchesProblem* C_PathesMuve::f_Drop() {
    // With the pivot at y 1.0 the test is made at 1.1.
    const eng::Vec3 at = transform().position() + eng::Vec3{0, kAbove, 0};
    C_PatchesProblem* hole = f_DropOn<C_PatchesProblem>(at);
    return hole && hole->f_Work(m_id) ? hole : nullptr;
}

eng::Sequence C_PathesMuve::IEWork(C_PatchesProblem* _hole) {
    m_work = true;
    m_flying = true;
    const eng::Vec3 hole = _hole->transform().position();
    const eng::Transform* parent = mt_trans->parent();
    // Takes kAbove off again so the tested point ends on the hole: a hole at y 1.1 puts the pivot
    // at 1.0.
    eng::Vec3 to = {hole.x, hole.y - kAbove, mt_trans->position().z};
    // The move works in local coordinates, so the world point is converted; without a parent the
    // two are the same.
    if (parent) to = parent->InverseTransformPoint(to);
    eng::SequenceHandle fly =
        f_AnimOffCollider(*this, "IEWork", kMoveSpeed, f_MuveLocalStep(mt_trans, to.xy()));
    co_await fly;
    m_flying = false;
    f_OtherSound(C_Sound::kOtherPathches);
    _hole->f_Work();
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(transform().position().xy());
    if (c_patches) c_patches->f_CheckProblem();
    // Comes last, because this sequence runs on the very object being switched off.
    gameObject().SetActive(false);
}

void C_PathesMuve::f_Diactiv() {
    if (m_flying) {
        m_flying = false;
        // Lets the patch pass the test below now and be laid out again later.
        m_work = false;
        mg_target = nullptr;
    }
    if (m_work) return;
    f_TakeBack(kBounceSpeed);
}

}  // namespace game

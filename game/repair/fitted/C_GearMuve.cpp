/*
 * Moves one loose gear from where it is laid out to its axle. A press calls f_ActivTarget on
 * c_target, and that also turns on the box f_Up looks for, so f_Down has to come before f_Up. On a
 * match the axle draws the gear and this object hides, with m_work refusing any further f_Activ
 * until f_Init clears it.
 */
#include "game/repair/fitted/C_GearMuve.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/fitted/C_Gear.h"
#include "game/repair/fitted/C_GearTarget.h"

namespace game {

void C_GearMuve::OnCreate() {
    A_FittedPart::OnCreate();
    CheckRepairPart(c_gear, *this, "C_GearMuve.c_gear", "putting it on reports nothing");
    CheckRepairPart(c_target, *this, "C_GearMuve.c_target", "it has no axle and is skipped");
}

void C_GearMuve::f_Init() {
    f_StopMotion();
    m_work = false;
    mt_trans->SetLocalPosition(m_startPos);
    gameObject().SetActive(false);
}

void C_GearMuve::f_Activ(bool _activ) {
    if (m_work) return;
    if (!_activ) {
        f_StopMotion();
        gameObject().SetActive(false);
        return;
    }
    f_PopIn(C_Variable::f_GetCurve(0, 0.6f, kRestScale, 0.7f), C_Sound::kOtherTakeItems);
}

void C_GearMuve::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    if (c_target) c_target->f_ActivTarget(true);
    // It grows in the hand; a grow still running starts again.
    StopSequences("IEClik");
    StartSequence(IEStep(kMoveSpeed, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(kRestScale, 1))),
                  "IEClik");
}

void C_GearMuve::f_Drag(eng::Vec2 _pos) {
    f_Hold(_pos, 0, kHeldZ);
}

void C_GearMuve::f_Up() {
    StopSequences("IEClik");
    // Only its own axle's box is on while it is held.
    C_GearTarget* axle = f_DropOn<C_GearTarget>(transform().position());
    // Another axle counts as a miss, and with no c_target no drop can match.
    if (axle && axle == c_target) {
        f_StopMotion();
        axle->f_Work();
        // Set before f_Ray, so that call already finds this gear counted as in.
        m_work = true;
        gameObject().SetActive(false);
        if (c_gear) c_gear->f_Ray();
        return;
    }
    if (c_target) c_target->f_ActivTarget(false);
    // Shrinking starts from the present scale: let go at 0.75 while growing, it runs 0.75 to 0.5
    // without a jump.
    const float from = mt_trans->localScale().x;
    f_Return(kRestScale, false, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(from, kRestScale)));
}

}  // namespace game

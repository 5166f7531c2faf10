/*
 * Carries one suspension part to its place. It keeps no fitted flag of its own: the place's m_work
 * decides whether f_Activ lays the part out again. Picking it up opens the place, and letting go
 * either fits it and tells the suspension, or closes the place and sends the part home.
 */
#include "game/repair/fitted/C_DetailMuve.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/fitted/C_DetailTarget.h"
#include "game/repair/fitted/C_Suspension.h"

namespace game {

void C_DetailMuve::OnCreate() {
    A_FittedPart::OnCreate();
    CheckRepairPart(c_suspension, *this, "C_DetailMuve.c_suspension", "fitting it reports nothing");
    CheckRepairPart(c_target, *this, "C_DetailMuve.c_target", "it has no place and is skipped");
}

void C_DetailMuve::f_Init() {
    f_StopMotion();
    mt_trans->SetLocalScale({0, 0, 1});
    gameObject().SetActive(false);
}

void C_DetailMuve::f_Activ(bool _activ) {
    if (_activ) {
        if (!c_target || c_target->m_work) return;
        f_PopIn(C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f), C_Sound::kOtherTakeItems);
        return;
    }
    // Only a part still on the tool goes back: a fitted one is hidden already.
    if (!gameObject().activeSelf()) return;
    // A part still in the finger or in flight is put home first, so that it shrinks at its rest
    // place.
    mt_trans->SetLocalPosition(m_startPos);
    f_TakeBack(kMoveSpeed);
}

void C_DetailMuve::f_Down(eng::Vec2 /*_clik*/) {
    f_OtherSound(C_Sound::kOtherPathches);
    if (c_target) c_target->f_ActivTarget(true);
}

void C_DetailMuve::f_Drag(eng::Vec2 _pos) {
    f_Hold(_pos, 0, kHeldZ);
}

void C_DetailMuve::f_Up() {
    // Only its own place's box is on while it is held.
    C_DetailTarget* place = f_DropOn<C_DetailTarget>(transform().position());
    // Without the null test, a part that has no place and is dropped on nothing would count as
    // fitted.
    if (place && place == c_target) {
        f_StopMotion();
        place->f_Work();
        f_OtherSound(C_Sound::kOtherPathches);
        gameObject().SetActive(false);
        // Told last, when the place already has m_work set and the loose part is hidden.
        if (c_suspension) c_suspension->f_Ray();
        return;
    }
    if (c_target) c_target->f_ActivTarget(false);
    f_Return(1, true);
}

}  // namespace game

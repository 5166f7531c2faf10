/*
 * Drives the wrench through one hold: f_Down opens the holes, f_Drag works whichever one lies
 * under the head, and f_Up closes them and chooses between flying home and finishing. The looping
 * sound is switched off wherever contact can end: off a hole, on release and on reset. m_step
 * carries on from one hole to the next, and only f_Init or its own wrap returns it to 0.
 */
#include "game/repair/fitted/C_KeyMuve.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsTarget.h"

#include <algorithm>

namespace game {

void C_KeyMuve::OnCreate() {
    // The base goes first, so it can't overwrite the m_startPos set below.
    A_FittedPart::OnCreate();
    // Its home is a tool's rest place.
    m_startPos = C_Instrument::kRestPlace;
    if (!mt_key) mt_key = mt_trans;
    CheckRepairPart(c_bolt, *this, "C_KeyMuve.c_bolt", "tightening every bolt reports nothing");
    CheckRepairPart(!c_boltTarget.empty(), *this, "C_KeyMuve.c_boltTarget",
                    "it has no hole to tighten");
}

void C_KeyMuve::f_Init() {
    f_StopMotion();
    m_sound.f_Set(false, C_Sound::kOtherKey0);
    if (mt_key) mt_key->SetLocalRotation(eng::Quat::Identity());
    mt_trans->SetLocalPosition(m_startPos);
    mt_trans->SetLocalScale({0, 0, 1});
    ac_rotateKey = C_Variable::f_GetCurve(0, 0.4f, 0, 0.5f);
    m_step = 0;
    gameObject().SetActive(false);
}

void C_KeyMuve::f_Activ(bool _activ) {
    f_OffOnCollider(false);
    if (!_activ) {
        if (gameObject().activeSelf()) f_TakeBack(kMoveSpeed);
        return;
    }
    f_PopIn(C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f), C_Sound::kOtherTakeItems);
}

void C_KeyMuve::f_ActivTargets(bool _activ) {
    for (C_BoltsTarget* hole : c_boltTarget) {
        if (hole) hole->f_ActivTarget(_activ);
    }
}

bool C_KeyMuve::f_AllTight() const {
    // A null entry counts as tight so it can't hold up the finish; an empty list answers true.
    return std::all_of(c_boltTarget.begin(), c_boltTarget.end(),
                       [](const C_BoltsTarget* hole) { return !hole || hole->m_work; });
}

void C_KeyMuve::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    if (mt_key) mt_key->SetLocalRotation(eng::Quat::Identity());
    f_ActivTargets(true);
}

void C_KeyMuve::f_Drag(eng::Vec2 _pos) {
    // Passing its own world z keeps the wrench at its present depth.
    f_Hold(_pos, 0, mt_trans->position().z);
    C_BoltsTarget* hole = f_DropOn<C_BoltsTarget>(mt_key->position());
    if (!hole) {
        m_sound.f_Set(false, C_Sound::kOtherKey0);
        return;
    }
    if (C_Help::mc_this) C_Help::mc_this->f_SetDiactiv();
    m_step += eng::Time::deltaTime();
    // The overshoot is dropped: 0.99 plus a frame of 0.02 gives 1.01 and restarts at 0, keeping
    // the curve's input within 0 to 1.
    if (m_step > 1) m_step = 0;
    m_sound.f_Set(true, C_Sound::kOtherKey0);
    mt_key->SetLocalRotation(f_Turn(ac_rotateKey.Evaluate(m_step)));
    // Called on each drag that finds the head over the hole, not once per contact.
    hole->f_Work();
}

void C_KeyMuve::f_Up() {
    m_sound.f_Set(false, C_Sound::kOtherKey0);
    if (mt_key) mt_key->SetLocalRotation(eng::Quat::Identity());
    f_ActivTargets(false);
    if (f_AllTight() && c_bolt) {
        // Finished: the collider stays off and the tool reports.
        f_Return(1, false, {}, [this] {
            mt_trans->SetLocalScale({1, 1, 1});
            c_bolt->f_Done();
        });
        return;
    }
    f_Return(1, true);
}

}  // namespace game

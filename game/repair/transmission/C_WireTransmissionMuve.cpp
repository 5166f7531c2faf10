/*
 * Moves one loose wire end from its pop-in to its socket or back home. The problem calls f_Init
 * and then f_Activ, and the end can be touched once its pop-in is over. While it is held its
 * socket is switched on, and letting go runs f_Ray, which either connects it or sends it home.
 */
#include "game/repair/transmission/C_WireTransmissionMuve.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/transmission/C_TransmissionProblem.h"
#include "game/repair/transmission/C_WireTransmissionTarget.h"

namespace game {

void C_WireTransmissionMuve::OnCreate() {
    C_Touch::OnCreate();
    // Taken before any drag can move the end, since f_Init and f_Home both rely on it.
    m_startPos = mt_trans->localPosition();
    CheckRepairPart(c_problem, *this, "C_WireTransmissionMuve.c_problem",
                    "connecting it moves no knob");
    CheckRepairPart(c_target, *this, "C_WireTransmissionMuve.c_target",
                    "it has no socket and always flies home");
}

void C_WireTransmissionMuve::f_Init() {
    mt_trans->SetLocalScale({0, 0, 1});
    mt_trans->SetLocalPosition(m_startPos);
}

void C_WireTransmissionMuve::f_Activ() {
    gameObject().SetActive(true);
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_WireTransmissionMuve::IEActiv() {
    C_Instrument::f_TakeSound();
    eng::SequenceHandle pop = f_AnimOffCollider(
        *this, "IEActiv", 3, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f)));
    co_await pop;
    // Comes after the awaited pop, so a half-grown end cannot be grabbed.
    f_OffOnCollider(true);
}

void C_WireTransmissionMuve::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    if (c_target) c_target->f_ActivTarget(true);
}

void C_WireTransmissionMuve::f_Drag(eng::Vec2 _pos) {
    // A finger at (2, 1) holds the end at (2, 1.1) in world space, while home is kept as a local
    // place.
    mt_trans->SetPosition({_pos.x, _pos.y + kAboveFinger, kHeldZ});
}

void C_WireTransmissionMuve::f_Up() {
    f_Ray();
}

bool C_WireTransmissionMuve::f_Ray() {
    // Only its own socket's box is on while it is held, so a socket hit is its own.
    auto* target = f_DropProblem<C_WireTransmissionTarget>();
    if (target && c_problem) {
        target->f_Used();
        // The knob's sequence runs on c_problem, not on this end, which is hidden just below.
        c_problem->f_Work();
        C_Instrument::f_TakeSound();
        gameObject().SetActive(false);
        return true;
    }
    // Switched off again so that the next end held does not meet this socket.
    if (c_target) c_target->f_ActivTarget(false);
    f_FlyHome();
    return false;
}

void C_WireTransmissionMuve::f_AtHome() {
    C_Instrument::f_TakeSound();
}

}  // namespace game

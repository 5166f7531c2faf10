/*
 * Runs the last step of the oil repair, in which a cap is dragged from its rest place to the
 * filler in c_target. f_Activ shows it, f_Down, f_Drag and f_Up follow one carry, and the drop
 * either closes the filler and tells c_oil with f_DoneWork, or starts IEReturn. The three
 * sequences work on the same transform, so f_Activ and f_Diactiv stop whatever is running before
 * they start their own. IEActiv and IEReturn switch the collider back on as their last step.
 */
#include "game/repair/handwork/C_OilCap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/base/WorkRay.h"
#include "game/repair/handwork/C_Oil.h"
#include "game/repair/handwork/C_OilProblem.h"

namespace game {

namespace {
constexpr float kComeAfter = 0.5f;  // seconds from the can's leaving
}  // namespace

void C_OilCap::OnCreate() {
    C_Touch::OnCreate();
    CheckRepairPart(c_oil, *this, "C_OilCap.c_oil", "putting it on reports nothing");
    CheckRepairPart(c_target, *this, "C_OilCap.c_target", "it can be put nowhere");
    CheckRepairPart(ms_spriteRenderer, *this, "C_OilCap.ms_spriteRenderer",
                    "it keeps its own colour");
}

void C_OilCap::f_Init(eng::Color _color) {
    if (ms_spriteRenderer) ms_spriteRenderer->color = _color;
    gameObject().SetActive(false);
}

void C_OilCap::f_StopAll() {
    StopSequences("IEActiv");
    StopSequences("IEReturn");
    StopSequences("IEDiactiv");
}

void C_OilCap::f_Activ() {
    // Zero scale and no collider come before the object is shown, so during the wait in IEActiv
    // the cap is neither seen at full size nor picked up.
    mt_trans->SetLocalScale({0, 0, 1});
    f_OffOnCollider(false);
    gameObject().SetActive(true);
    f_StopAll();
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_OilCap::IEActiv() {
    co_await eng::WaitSeconds{kComeAfter};
    mt_trans->SetLocalPosition(C_Instrument::kRestPlace);
    C_Instrument::f_TakeSound();
    eng::SequenceHandle pop = f_AnimOffCollider(
        *this, "IEActiv", 3, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f)));
    co_await pop;
    f_OffOnCollider(true);
}

void C_OilCap::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    if (c_target) c_target->f_ActivSensor(true);
}

void C_OilCap::f_Drag(eng::Vec2 _pos) {
    mt_trans->SetPosition({_pos.x, _pos.y + kAboveFinger, mt_trans->position().z});
}

void C_OilCap::f_Up() {
    // Only the filler counts: any other fault under the cap is a miss.
    eng::BoxCollider* box = WorkRay::f_Cast(mt_trans->position(), mt_trans);
    // The tag is shared by other faults, so the component found must also be c_target itself. A
    // null c_target makes this false, which is why the lines after the early return use c_target
    // without a test.
    const bool onFiller = c_target && box && box->gameObject().CompareTag("Problem") &&
                          box->gameObject().GetComponent<C_OilProblem>() == c_target;
    if (!onFiller) {
        if (c_target) c_target->f_ActivSensor(false);
        StartSequence(IEReturn(), "IEReturn");
        return;
    }
    c_target->f_CapWork();
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
    gameObject().SetActive(false);
    c_target->f_ActivSensor(false);
    if (c_oil) c_oil->f_DoneWork();
}

eng::Sequence C_OilCap::IEReturn() {
    eng::SequenceHandle fly = f_AnimOffCollider(
        *this, "IEReturn", 3, f_MuveLocalStep(mt_trans, C_Instrument::kRestPlace.xy()));
    co_await fly;
    // The flight is given x and y only; setting the whole position also restores the rest place's
    // z.
    mt_trans->SetLocalPosition(C_Instrument::kRestPlace);
    mt_trans->SetLocalScale({1, 1, 1});
    C_Instrument::f_TakeSound();
    eng::SequenceHandle bounce = f_AnimOffCollider(
        *this, "IEReturn", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 1.2f, 1, 0.5f)));
    co_await bounce;
    f_OffOnCollider(true);
}

void C_OilCap::f_Diactiv() {
    // A cap already put on is hidden, so nothing plays for it. During the wait before the pop-in
    // the object is active, so the call gets through and cancels the pending IEActiv.
    if (!gameObject().activeInHierarchy()) return;
    f_StopAll();
    StartSequence(IEDiactiv(), "IEDiactiv");
}

eng::Sequence C_OilCap::IEDiactiv() {
    mt_trans->SetLocalPosition(C_Instrument::kRestPlace);
    eng::SequenceHandle shrink = f_AnimOffCollider(
        *this, "IEDiactiv", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 0)));
    co_await shrink;
    mt_trans->SetLocalScale({0, 0, 1});
    gameObject().SetActive(false);
}

}  // namespace game

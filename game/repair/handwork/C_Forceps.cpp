/*
 * Carries mud pieces from the car to the can, one at a time. Each drag runs f_Ray, and
 * c_usedProblem decides what it looks for: a piece to grip while null, the can once a piece is
 * held. Handing a piece over starts the piece's own flight, which calls f_DoneTrush when it ends.
 * There the can is put away and the slot reported, provided that nothing is held and the drag is
 * over.
 */
#include "game/repair/handwork/C_Forceps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Help.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/handwork/C_ForcepsProblem.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

namespace {
constexpr float kOpen = 0.15f;  // the jaws' turn value, open
constexpr float kJawSpeed = 4;
constexpr float kCanSpeed = 3;
}  // namespace

void C_Forceps::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(mg_trachCan, *this, "C_Forceps.mg_trachCan", "no piece can be dropped");
    CheckRepairList(!mg_trachCan || mg_trachCan->CompareTag("TrashCan"), *this,
                    std::string("C_Forceps.mg_trachCan ") +
                        "is not tagged 'TrashCan': no piece can be dropped");
    CheckRepairPart(mt_forceps_0 && mt_forceps_1, *this, "C_Forceps.mt_forceps_0/1",
                    "the jaws do not move");
}

// The jaws get opposite turns, so they part evenly: 0.15 turns one by 0.15 and the other by -0.15,
// and 0 shuts them.
void C_Forceps::f_RotateForceps(float _r) {
    if (mt_forceps_0) mt_forceps_0->SetLocalRotation(f_Turn(_r));
    if (mt_forceps_1) mt_forceps_1->SetLocalRotation(f_Turn(-_r));
}

void C_Forceps::f_Init() {
    // Only the link to the piece is dropped here; the piece's own f_Init takes it out of the jaws
    // and back to its scene parent.
    c_usedProblem = nullptr;
    m_muve = false;
    if (mg_trachCan) mg_trachCan->SetActive(false);
    f_RotateForceps(0);
    C_Instrument::f_Init();
}

C_Instrument* C_Forceps::f_Activ(int _idInstrument) {
    // The base call goes first because f_TrashCan does nothing while this object is inactive.
    C_Instrument::f_Activ(_idInstrument);
    // Put away holding a piece, it comes back with it: without the can the
    // piece could never be dropped, and the forceps never finish.
    if (c_usedProblem) f_TrashCan(true, false);
    return this;
}

void C_Forceps::f_CanHelp() {
    if (C_Help::mc_this && mg_trachCan)
        C_Help::mc_this->f_SetHelp(mg_trachCan->transform().position().xy(), m_trashCanHelp);
}

void C_Forceps::f_OpenClose(bool _open) {
    if (!gameObject().activeInHierarchy()) return;
    // Two jaw runs at once would both write the same rotations. The new run starts from its fixed
    // end, not from the present angle: closing starts at 0.15 even if the jaws were only half
    // open.
    StopSequences("IEOpenClose");
    StartSequence(IEOpenClose(_open), "IEOpenClose");
}

void C_Forceps::f_TrashCan(bool _activ, bool _help) {
    // IEActivtrachCan uses mg_trachCan without a check of its own, so a missing can has to be
    // stopped here.
    if (!mg_trachCan || !gameObject().activeInHierarchy()) return;
    StopSequences("IEActivtrachCan");
    if (_activ && _help) f_CanHelp();
    StartSequence(IEActivtrachCan(_activ), "IEActivtrachCan");
}

void C_Forceps::f_Down(eng::Vec2 /*_clik*/) {
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->c_usedCar) cars->c_usedCar->f_SetAnimation(E_Animation::Fear);
    // With a piece held the jaws must stay shut, so this press gives only the sound and the hint
    // at the can.
    if (c_usedProblem) {
        f_TakeSound();
        f_CanHelp();
        return;
    }
    f_Help(true);
    f_OpenClose(true);
}

void C_Forceps::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    // f_DoneTrush reads this flag: a piece that lands while the forceps are being dragged puts the
    // can away but does not report the slot.
    m_muve = true;
    f_Ray();
}

void C_Forceps::f_Up() {
    C_Instrument::f_Up();
    // A piece held stays in the closed jaws at the rest place.
    if (c_usedProblem) return;
    m_muve = false;
    f_OpenClose(false);
}

bool C_Forceps::f_Ray() {
    eng::BoxCollider* box = f_RayCast();
    if (!box) return false;
    if (!c_usedProblem) {
        C_ForcepsProblem* piece = f_RayProblemOf<C_ForcepsProblem>(box);
        if (!piece || !piece->f_Work()) return false;
        f_Help(false);
        // The piece becomes a child of mt_trans, so the point hit by the ray is first turned into
        // that transform's local space.
        const eng::Vec3 tip = mt_trans->InverseTransformPoint(f_RayPos());
        c_usedProblem = piece->f_MuveForseps(mt_trans, tip.xy());
        f_OpenClose(false);
        f_TrashCan(true, true);
        return false;
    }
    // The can is matched by identity, so a box on another object does not take the piece, whatever
    // its tag.
    if (&box->gameObject() != mg_trachCan) return false;
    f_Help(false);
    c_usedProblem->f_TrachWork(&mg_trachCan->transform(), this);
    f_OpenClose(true);
    // Cleared after the hand-over, which is called through this pointer. Left set, it would make
    // f_DoneTrush return at once when the piece lands, and no new piece could be gripped.
    c_usedProblem = nullptr;
    return false;
}

eng::Sequence C_Forceps::IEOpenClose(bool _open) {
    const eng::Curve curve =
        _open ? C_Variable::f_GetCurve(0, kOpen) : C_Variable::f_GetCurve(kOpen, 0);
    if (C_Sound::mc_this) C_Sound::mc_this->f_OtherSound(C_Sound::kOtherForceps, true);
    return IEStep(kJawSpeed, [this, curve](float step) { f_RotateForceps(curve.Evaluate(step)); });
}

eng::Sequence C_Forceps::IEActivtrachCan(bool _activ) {
    // Switched on for both directions, since the put-away is also an animation. That run ends with
    // the can at zero scale but still active; f_Init and IEDiactiv are what switch it off.
    mg_trachCan->SetActive(true);
    eng::Transform* can = &mg_trachCan->transform();
    const eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    return IEStep(kCanSpeed, f_ScaleStep(can, curve));
}

void C_Forceps::f_DoneTrush() {
    // A second piece may be gripped while the first still falls. The first one's landing then
    // stops here and leaves the can out, and the second one's landing puts it away.
    if (c_usedProblem) return;
    f_TrashCan(false, false);
    if (m_muve || !f_Check()) return;
    if (C_InstrumentController* controller = C_InstrumentController::mc_this) {
        controller->f_DoneWorkInstrument(m_idInstrument);
    } else {
        eng::Log::Error("C_Forceps: f_DoneTrush: ERROR : no tool controller to report '" +
                        gameObject().Path() + "' to");
    }
}

eng::Sequence C_Forceps::IEDiactiv() {
    mt_trans->SetLocalPosition(kRestPlace);
    eng::SequenceHandle shrink = f_AnimOffCollider(
        *this, "IEDiactiv", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 0)));
    co_await shrink;
    // A piece still falling into the can would be stopped half way and never
    // count: it lands now.
    if (const S_Problem* set = f_GetProblem()) {
        // The loop can go over every piece of the set because f_Land ignores those not in flight.
        // It runs before the can is hidden, as the flying pieces are the can's children.
        for (C_Problem* problem : set->c_problem)
            if (auto* piece = dynamic_cast<C_ForcepsProblem*>(problem)) piece->f_Land();
    }
    if (mg_trachCan) mg_trachCan->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace game

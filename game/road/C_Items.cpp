/*
 * Moves a pick-up through its three states: f_Activ stands it on its section, a touch sends it
 * flying, and f_Commit turns flying into home and gives the reward. Landing, a reset, a hidden
 * target and a missing target all end a flight through f_Commit, so one flight pays once.
 * Subclasses supply the target, the sound and the reward.
 */
#include "game/road/C_Items.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"

namespace game {

void C_Items::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
    if (!mt_parent) mt_parent = mt_trans->parent();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider2D>();
    // Its look at home: a flight under a shrinking gauge must not bring back
    // a pick-up scaled to nothing.
    m_startRotation = mt_trans->localRotation();
    m_startScale = mt_trans->localScale();
}

void C_Items::f_Commit() {
    if (m_state != State::flying) return;
    // Changed before f_Arrive, so a hide or reset set off by the reward finds no flight and cannot
    // pay again.
    m_state = State::home;
    f_Arrive();
}

void C_Items::f_Init() {
    f_Commit();
    m_state = State::home;
    gameObject().SetActive(false);
    // Parent before pose: the values below are local to the home section.
    mt_trans->SetParent(mt_parent, true);
    mt_trans->SetLocalPosition(m_startPos);
    mt_trans->SetLocalRotation(m_startRotation);
    mt_trans->SetLocalScale(m_startScale);
}

void C_Items::f_Activ() {
    f_Init();
    if (mc_collider) mc_collider->SetEnabled(true);
    gameObject().SetActive(true);
    m_state = State::standing;
    if (gameObject().activeInHierarchy()) StartSequence(IEWait(), "IEWait");
}

void C_Items::OnDisable() {
    // Hidden with its target while flying (not at the engine's end, where the
    // object itself stays active).
    if (m_state != State::flying || gameObject().activeInHierarchy()) return;
    f_Commit();
    // Keeps it hidden when the target shows again; it hangs under the target until the next f_Init
    // takes it home.
    gameObject().SetActive(false);
}

eng::Sequence C_Items::IEWait() {
    // Taken from the stored start height, not the current one, so repeated passes do not drift.
    const float y = m_startPos.y;
    eng::Curve bob = C_Variable::f_GetCurve(y, y + 0.1f, y, 0.5f);
    while (true) {
        // Shares the outer sequence's name, so stopping "IEWait" ends the loop and the pass
        // together.
        eng::SequenceHandle once = StartSequence(IEStep(0.8f,
                                                        [this, bob](float step) {
                                                            eng::Vec3 p = mt_trans->localPosition();
                                                            p.y = bob.Evaluate(step);
                                                            mt_trans->SetLocalPosition(p);
                                                        }),
                                                 "IEWait");
        co_await once;
        if (m_state != State::standing) co_return;
    }
}

void C_Items::OnTriggerEnter2D(eng::Collider2D& _other) {
    // The body and both wheels may touch it in one step: one flight only.
    if (m_state != State::standing || !_other.gameObject().CompareTag("Input")) return;
    // A pass still running would keep writing its own y over the flight's.
    StopSequences("IEWait");
    if (C_CarController* cars = C_CarController::mc_this; cars && cars->c_usedCar) {
        cars->c_usedCar->f_SetAnimation(E_Animation::Happy);
    }
    // Set before the target is looked up: with no target, the f_Init below gives the reward only
    // because it finds a flight to commit.
    m_state = State::flying;
    eng::Transform* target = f_Target();
    if (!target) {
        eng::Log::Error("C_Items: OnTriggerEnter2D: ERROR : '" + gameObject().Path() +
                        "' has nowhere to fly; its reward is given at once");
        f_Init();
        return;
    }
    mt_trans->SetParent(target, true);
    StartSequence(IEMuve(), "IEMuve");
}

eng::Sequence C_Items::IEMuve() {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(f_Sound(), true); });
    if (mc_collider) mc_collider->SetEnabled(false);
    // Local to the target by now, so a flight to 0, 0 ends on it even if the target moves
    // meanwhile; z is kept.
    const eng::Vec3 from = mt_trans->localPosition();
    eng::Curve x = C_Variable::f_GetCurve(from.x, 0);
    eng::Curve y = C_Variable::f_GetCurve(from.y, 0);
    eng::SequenceHandle flight = StartSequence(
        IEStep(1,
               [this, x, y, z = from.z](float step) {
                   mt_trans->SetLocalPosition({x.Evaluate(step), y.Evaluate(step), z});
               }),
        "IEMuve");
    co_await flight;
    f_Init();
}

}  // namespace game

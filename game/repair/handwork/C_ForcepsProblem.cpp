/*
 * Moves a mud piece from the car to the jaws, from there into the can, and back to its place at
 * reset. It travels by changing parent, and its box stays off from the grip until f_Init. IEMuve
 * flies it in two legs, marks it fixed through m_work and tells the forceps. m_inCan is true just
 * for that flight, so that f_Land can finish one that is cut short.
 */
#include "game/repair/handwork/C_ForcepsProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/handwork/C_Forceps.h"

namespace game {

namespace {
constexpr float kInJaws = 0.08f;  // above the jaws' tips
constexpr float kJawsZ = -0.1f;   // in front of the forceps
constexpr float kOverCan = 0.4f;  // how high it rises over the can
constexpr float kInCanZ = 0.1f;   // behind the can's front
constexpr float kInCanScale = 0.3f;
constexpr float kMuveSpeed = 3;
}  // namespace

void C_ForcepsProblem::OnCreate() {
    C_Problem::OnCreate();
    m_look.Seed(*this);
    if (!mt_trans) mt_trans = &transform();
    if (!mc_coliider) mc_coliider = gameObject().GetComponent<eng::BoxCollider>();
    // The place is where the scene puts the piece: one place to edit.
    mt_startParent = mt_trans->parent();
    // Read once, before the piece is ever moved; f_Init puts the piece back by these two values.
    m_startPos = mt_trans->localPosition();
    CheckRepairPart(ms_spriteRenderer, *this, "C_ForcepsProblem.ms_spriteRenderer",
                    "the piece keeps its picture");
    // Counted before the erase so that the message can tell what was dropped: 5 entries with 2
    // null leave 3 and read "2 empty of 5". With the nulls gone, f_Init cannot draw an empty
    // picture.
    const size_t sprites = ms_mudSprite.size();
    std::erase(ms_mudSprite, nullptr);
    CheckRepairList(ms_mudSprite.size() == sprites, *this,
                    std::string("C_ForcepsProblem.ms_mudSprite ") + "holds " +
                        std::to_string(sprites - ms_mudSprite.size()) + " empty of " +
                        std::to_string(sprites) + " sprites: the piece is drawn from the others");
    CheckRepairPart(!ms_mudSprite.empty(), *this, "C_ForcepsProblem.ms_mudSprite",
                    "the piece keeps the picture it has");
    CheckRepairPart(mc_coliider, *this, "C_ForcepsProblem.mc_coliider",
                    "the forceps never find it");
}

void C_ForcepsProblem::f_Init() {
    C_Problem::f_Init();
    m_inCan = false;
    if (ms_spriteRenderer && !ms_mudSprite.empty()) {
        const int r = m_look.Range(0, static_cast<int>(ms_mudSprite.size()));
        ms_spriteRenderer->sprite = ms_mudSprite[static_cast<size_t>(r)];
    }
    if (mc_coliider) mc_coliider->SetEnabled(true);
    // Undoes the grip and the flight: a piece that went into the can is still its child, at scale
    // 0.3.
    mt_trans->SetParent(mt_startParent, false);
    mt_trans->SetLocalPosition(m_startPos);
    mt_trans->SetLocalScale({1, 1, 1});
}

void C_ForcepsProblem::f_ActivProblem(bool _activ) {
    f_ActivUnfixed(_activ);
}

bool C_ForcepsProblem::f_Work() {
    return true;
}

C_ForcepsProblem* C_ForcepsProblem::f_MuveForseps(eng::Transform* _parent, eng::Vec2 _pos) {
    // With its box on, the held piece could be hit by the forceps' next ray in place of the can.
    if (mc_coliider) mc_coliider->SetEnabled(false);
    mt_trans->SetParent(_parent, false);
    // A tip at (0.2, 0.5) puts the piece at (0.2, 0.58, -0.1), a little above the tips and in
    // front of the tool.
    mt_trans->SetLocalPosition({_pos.x, _pos.y + kInJaws, kJawsZ});
    return this;
}

void C_ForcepsProblem::f_TrachWork(eng::Transform* _parent, C_Forceps* _forceps) {
    // The parent changes before IEMuve starts, because IEMuve reads the local position as its
    // starting point and aims at the can's own origin.
    mt_trans->SetParent(_parent, true);
    m_inCan = true;
    StartSequence(IEMuve(_forceps), "IEMuve");
}

eng::Sequence C_ForcepsProblem::IEMuve(C_Forceps* _forceps) {
    const eng::Vec3 from = mt_trans->localPosition();
    const eng::Curve x = C_Variable::f_GetCurve(from.x, 0);
    const eng::Curve y = C_Variable::f_GetCurve(from.y, kOverCan);
    // Both legs run under the outer sequence's name, so one StopSequences("IEMuve") in f_Land ends
    // the whole flight.
    eng::SequenceHandle rise =
        StartSequence(IEStep(kMuveSpeed,
                             [this, x, y, z = from.z](float s) {
                                 mt_trans->SetLocalPosition({x.Evaluate(s), y.Evaluate(s), z});
                             }),
                      "IEMuve");
    co_await rise;
    // The fall starts at the height where the rise ended, so y does not jump: from (0.3, -0.1) the
    // piece goes to (0, 0.4), then down to (0, 0) while it shrinks to 0.3.
    const eng::Curve fall = C_Variable::f_GetCurve(kOverCan, 0);
    const eng::Curve scale = C_Variable::f_GetCurve(1, kInCanScale);
    eng::SequenceHandle drop =
        StartSequence(IEStep(kMuveSpeed,
                             [this, fall, scale](float s) {
                                 mt_trans->SetLocalPosition({0, fall.Evaluate(s), kInCanZ});
                                 const float c = scale.Evaluate(s);
                                 mt_trans->SetLocalScale({c, c, 1});
                             }),
                      "IEMuve");
    co_await drop;
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
    // Both flags are set before the report: f_DoneTrush asks f_Check whether the work is finished,
    // and this piece has to count by then.
    m_work = true;
    m_inCan = false;
    if (_forceps) _forceps->f_DoneTrush();
    gameObject().SetActive(false);
}

void C_ForcepsProblem::f_Land() {
    // A piece on the car or in the jaws is left as it is. One in flight gets the same end state as
    // in IEMuve, but no particle and no call to the forceps, which are already being put away.
    if (!m_inCan) return;
    StopSequences("IEMuve");
    m_work = true;
    m_inCan = false;
    gameObject().SetActive(false);
}

}  // namespace game

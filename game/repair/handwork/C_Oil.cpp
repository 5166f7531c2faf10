/*
 * Fills the engine in two phases, told apart by the filler's m_oil flag. Until it is set, f_Drag
 * pours through f_Ray, and IEReturn brings the can home with a bounce. Once it is set, IEReturn
 * shrinks the can and brings out the cap, and f_Activ shows the cap in the can's place from then
 * on. The slot is reported by f_DoneWork, not by the pouring. The can, the cap and the filler
 * share one colour, drawn in f_Init.
 */
#include "game/repair/handwork/C_Oil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/handwork/C_OilCap.h"
#include "game/repair/handwork/C_OilProblem.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

namespace {
constexpr float kTilt = 0.5f;  // the can's turn value while it pours
constexpr float kTiltSpeed = 4;
constexpr float kShrinkSpeed = 4;
}  // namespace

void C_Oil::OnCreate() {
    C_Instrument::OnCreate();
    m_look.Seed(*this);
    CheckRepairPart(c_oilCap, *this, "C_Oil.c_oilCap", "the engine can never be capped");
    CheckRepairPart(c_oilProblem, *this, "C_Oil.c_oilProblem", "it pours into nothing");
    CheckRepairPart(ms_oilColor, *this, "C_Oil.ms_oilColor", "the oil in the can is not seen");
    CheckRepairPart(!mc_color.empty(), *this, "C_Oil.mc_color", "white oil is poured");
    CheckRepairPart(mp_particle, *this, "C_Oil.mp_particle", "no oil is seen pouring");
    // True for exactly one set with exactly one problem, the filler itself; two sets, or a set of
    // two, are logged. The size tests come first so that the [0] reads are valid.
    const bool inSet = s_problem.size() == 1 && s_problem[0].c_problem.size() == 1 &&
                       s_problem[0].c_problem[0] == c_oilProblem;
    CheckRepairList(!c_oilProblem || inSet, *this,
                    std::string("C_Oil.s_problem ") +
                        "is not the filler alone: the filler is the can's one fault");
}

eng::Color C_Oil::f_DrawColor() {
    // With no colours there is no index to draw, so white is the fallback.
    if (mc_color.empty()) return {1, 1, 1, 1};
    return mc_color[static_cast<size_t>(m_look.Range(0, static_cast<int>(mc_color.size())))];
}

void C_Oil::f_Emission(bool _activ) {
    if (mp_emmission) mp_emmission->enabled = _activ;
}

void C_Oil::f_Init() {
    C_Instrument::f_Init();
    // Set before f_Emission, which does nothing while this pointer is null; a can without a
    // particle system just pours unseen.
    mp_emmission = mp_particle ? &mp_particle->emission : nullptr;
    f_Emission(false);
    // Drawn once and handed to all three, since a second draw could give the cap or the filler
    // another colour than the can.
    const eng::Color color = f_DrawColor();
    if (ms_oilColor) ms_oilColor->color = color;
    if (c_oilCap) c_oilCap->f_Init(color);
    if (c_oilProblem) c_oilProblem->f_SetWorkCap(color);
}

void C_Oil::f_ActivProblem(bool _activ) {
    if (c_oilProblem) c_oilProblem->f_InitCapWork();
    C_Instrument::f_ActivProblem(_activ);
}

C_Instrument* C_Oil::f_Activ(int _idInstrument) {
    f_Emission(false);
    // The base f_Activ is not called here, so the slot's number is stored by hand; f_DoneWork
    // reports with it.
    m_idInstrument = _idInstrument;
    f_OffOnCollider(false);
    mt_trans->SetLocalRotation(eng::Quat::Identity());
    // A full engine without a cap object fails this test, and the can itself comes out again.
    if (c_oilProblem && c_oilProblem->m_oil && c_oilCap) {
        // The cap comes instead. The can is there at zero size, so that the
        // bar's put-away still runs its IEDiactiv and takes the cap with it.
        mt_trans->SetLocalPosition(kRestPlace);
        mt_trans->SetLocalScale({0, 0, 1});
        gameObject().SetActive(true);
        c_oilCap->f_Activ();
        return this;
    }
    gameObject().SetActive(true);
    StartSequence(IEActiv(), "IEActiv");
    return this;
}

void C_Oil::f_StartRotate(bool _activ) {
    // A tilt still running would fight the new one over the same rotation. The new run starts from
    // its fixed end: a can let go at 0.2 first jumps to 0.5 and then turns back.
    StopSequences("IERotate");
    StartSequence(IERotate(_activ), "IERotate");
}

eng::Sequence C_Oil::IERotate(bool _activ) {
    const eng::Curve tilt =
        _activ ? C_Variable::f_GetCurve(0, kTilt) : C_Variable::f_GetCurve(kTilt, 0);
    return IEStep(kTiltSpeed, [this, tilt](float step) {
        mt_trans->SetLocalRotation(f_Turn(tilt.Evaluate(step)));
    });
}

void C_Oil::f_Down(eng::Vec2 /*_clik*/) {
    f_TakeSound();
    if (c_oilProblem) c_oilProblem->f_ActivSensor(true);
    f_StartRotate(true);
}

void C_Oil::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    // The stream follows the answer of each drag, so it stops as soon as the can leaves the filler
    // or the filler's f_Work answers false.
    f_Emission(f_Ray());
}

bool C_Oil::f_Ray() {
    C_OilProblem* filler = f_RayProblem<C_OilProblem>();
    // Only the can's own filler counts; another C_OilProblem under the ray is treated like empty
    // space and silences the pouring.
    if (!filler || filler != c_oilProblem) {
        f_WorkSound(false, C_Sound::kOtherOil);
        return false;
    }
    f_WorkSound(true, C_Sound::kOtherOil);
    f_Help(false);
    return filler->f_Work();
}

void C_Oil::f_Up() {
    f_WorkSound(false, C_Sound::kOtherOil);
    if (c_oilProblem) c_oilProblem->f_ActivSensor(false);
    // The stream is otherwise switched by f_Drag, so without this line it would run on after the
    // can is let go over the filler.
    f_Emission(false);
    C_Instrument::f_Up();
    f_StartRotate(false);
}

eng::Sequence C_Oil::IEReturn() {
    eng::SequenceHandle fly =
        f_AnimOffCollider(*this, "IEReturn", 3, f_MuveLocalStep(mt_trans, kRestPlace.xy()));
    co_await fly;
    if (c_oilProblem && c_oilProblem->m_oil) {
        // Full: the can leaves and the cap comes; nothing is reported yet.
        if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
        // The order matters: IEDiactiv puts away a cap that it finds active, so the cap is brought
        // out after this start.
        StartSequence(IEDiactiv(), "IEDiactiv");
        if (c_oilCap) c_oilCap->f_Activ();
        co_return;
    }
    f_TakeSound();
    mt_trans->SetLocalPosition(kRestPlace);
    mt_trans->SetLocalScale({1, 1, 1});
    eng::SequenceHandle bounce = f_AnimOffCollider(
        *this, "IEReturn", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 1.2f, 1, 0.5f)));
    co_await bounce;
    // Reached only while the engine is not full; the early co_return above leaves the can's
    // collider alone.
    f_OffOnCollider(true);
}

eng::Sequence C_Oil::IEDiactiv() {
    bool keep = true;
    if (c_oilCap && c_oilCap->gameObject().activeSelf()) c_oilCap->f_Diactiv();
    const float from = mt_trans->localScale().x;
    // The starting scale tells the two runs apart. Leaving at scale 1 keeps the object active at
    // zero size; the next run starts from 0, which is below 1, and switches it off. A can caught
    // part way, at 0.6 for example, is switched off too.
    if (from < 1) keep = false;
    mt_trans->SetLocalPosition(kRestPlace);
    eng::SequenceHandle shrink = f_AnimOffCollider(
        *this, "IEDiactiv", kShrinkSpeed, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(from, 0)));
    co_await shrink;
    // Leaves an exact zero for the next run to read as its starting scale.
    mt_trans->SetLocalScale({0, 0, 1});
    gameObject().SetActive(keep);
}

void C_Oil::f_DoneWork() {
    f_Help(false);
    // With no controller the finished work is only logged, and the slot stays unreported.
    if (C_InstrumentController* controller = C_InstrumentController::mc_this) {
        controller->f_DoneWorkInstrument(m_idInstrument);
    } else {
        eng::Log::Error("C_Oil: f_DoneWork: ERROR : no tool controller to report '" +
                        gameObject().Path() + "' to");
    }
}

}  // namespace game

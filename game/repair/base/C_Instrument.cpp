/*
 * Carries a tool through its time off the bar: f_Activ shows it and starts the flight in, f_Down,
 * f_Drag and f_Up follow the finger, and IEReturn brings it back, where f_Check decides between
 * reporting the slot and waiting for another try. The active fault set is looked up anew on each
 * call, so it follows the current car or interior. Reports go through only while the controller
 * still holds this tool as its used one.
 */
#include "game/repair/base/C_Instrument.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Fader.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/WithThis.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

void C_Instrument::OnCreate() {
    C_Touch::OnCreate();
    if (!mt_ray) mt_ray = mt_trans;
}

void C_Instrument::OnRemove() {
    // Ends the life token, so a fade still running cannot call back into a removed tool.
    m_life.End();
    C_Touch::OnRemove();
}

void C_Instrument::f_Fade(std::function<void()> _atBlack) {
    if (!C_Fader::mc_this) {
        eng::Log::Error("C_Instrument: f_Fade: ERROR : no game fader; '" + gameObject().Path() +
                        "' goes on without it");
        _atBlack();
        return;
    }
    C_Fader::mc_this->f_Show(m_life.Guard(std::move(_atBlack)));
}

void C_Instrument::f_FadeWhileOut(std::function<void()> _atBlack) {
    f_Fade([this, atBlack = std::move(_atBlack)] {
        // Asked at black and not when the fade starts, because the tool can be put away in
        // between.
        if (f_IsOut()) atBlack();
    });
}

void C_Instrument::f_TakeSound() {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherTakeItems, true); });
}

void C_Instrument::f_WorkSound(bool _activ, int _clip) {
    m_workSound.f_Set(_activ, _clip);
}

bool C_Instrument::f_IsOut() const {
    const C_InstrumentController* controller = C_InstrumentController::mc_this;
    return controller && controller->c_usedInstrument == this;
}

void C_Instrument::f_ReportDone() {
    C_InstrumentController* controller = C_InstrumentController::mc_this;
    if (!controller) {
        eng::Log::Error("C_Instrument: f_ReportDone: ERROR : no tool controller to report '" +
                        gameObject().Path() + "' to");
        return;
    }
    if (!f_IsOut()) {
        eng::Log::Error("C_Instrument: f_ReportDone: ERROR : '" + gameObject().Path() +
                        "' is no longer out; its late report is ignored");
        return;
    }
    controller->f_DoneWorkInstrument(m_idInstrument);
}

eng::Vec3 C_Instrument::f_RayPos() const {
    return mt_ray ? mt_ray->position() : transform().position();
}

void C_Instrument::f_InitProblem() {
    // Goes through all sets, not just the active one, so the next car or interior also starts
    // unfixed.
    for (const S_Problem& set : s_problem)
        set.f_InitProblem();
}

void C_Instrument::f_Init() {
    f_InitProblem();
    gameObject().SetActive(false);
}

const S_Problem* C_Instrument::f_GetProblem() {
    int index = 0;
    std::string which;
    switch (e_enum) {
        case E_Game::garage:
            // Without a controller the index is -1, which fails the range test below and ends in
            // the logged null.
            index = C_CarController::mc_this ? C_CarController::mc_this->m_idCar : -1;
            which = "car " + std::to_string(index);
            break;
        case E_Game::salon:
            index = C_MG_Salon::mc_this ? C_MG_Salon::mc_this->m_idSalon : -1;
            which = "salon interior " + std::to_string(index);
            break;
        case E_Game::motor:
        case E_Game::bottom:
            which = "set 0";
            break;
        default:
            which = "level " + std::to_string(static_cast<int>(e_enum));
            index = -1;
            break;
    }
    // With three sets, indexes 0 to 2 are answered, while car 3 falls through to the log and null.
    if (index >= 0 && index < static_cast<int>(s_problem.size()))
        return &s_problem[static_cast<size_t>(index)];
    // Only the last missing set is remembered: repeated calls for car 3 log once, but going on to
    // car 4 and back to 3 logs twice more.
    if (m_reportedSet != which) {
        m_reportedSet = which;
        eng::Log::Error("C_Instrument: f_GetProblem: ERROR : '" + gameObject().Path() +
                        "' has no fault set for " + which + " (" +
                        std::to_string(s_problem.size()) + " sets); it has nothing to fix");
    }
    return nullptr;
}

void C_Instrument::f_ActivProblem(bool _activ) {
    if (const S_Problem* set = f_GetProblem()) set->f_ActivProblem(_activ);
}

bool C_Instrument::f_Check() {
    // A tool without a set has nothing left to fix: it can still be finished,
    // so its level can be too.
    const S_Problem* set = f_GetProblem();
    return !set || set->f_CheckProblem();
}

C_Instrument* C_Instrument::f_Activ(int _idInstrument) {
    // Kept for f_ReportDone, which names the finished slot by it.
    m_idInstrument = _idInstrument;
    // Off before the tool is shown, so it cannot be grabbed until IEActiv turns the collider on
    // again.
    f_OffOnCollider(false);
    gameObject().SetActive(true);
    StartSequence(IEActiv(), "IEActiv");
    return this;
}

eng::Sequence C_Instrument::IEActiv() {
    mt_trans->SetLocalPosition(kRestPlace);
    // Zero in x and y, so the tool is not seen at full size before the scale steps begin.
    mt_trans->SetLocalScale({0, 0, 1});
    f_TakeSound();
    eng::SequenceHandle pop = f_AnimOffCollider(
        *this, "IEActiv", 3, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f)));
    co_await pop;
    f_OffOnCollider(true);
}

void C_Instrument::f_Down(eng::Vec2 /*_clik*/) {
    f_TakeSound();
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->c_usedCar) cars->c_usedCar->f_SetAnimation(E_Animation::Fear);
    f_Help(true);
}

void C_Instrument::f_Drag(eng::Vec2 _pos) {
    // Only x and y follow the finger; the tool keeps its own depth.
    mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
}

void C_Instrument::f_Up() {
    f_Help(false);
    StartSequence(IEReturn(), "IEReturn");
}

void C_Instrument::f_Help(bool _activ) {
    C_Help* help = C_Help::mc_this;
    if (!help) return;
    if (!_activ) {
        help->f_SetDiactiv();
        return;
    }
    // Without a set there is no fault to point at, and f_GetPosProblem would send the hand to its
    // fallback place.
    if (f_GetProblem()) help->f_SetHelp(f_GetPosProblem(), m_helpRadius);
}

eng::Vec2 C_Instrument::f_GetPosProblem() {
    const S_Problem* set = f_GetProblem();
    // A default S_Problem supplies the fallback, so that place is defined in S_Problem alone.
    return set ? set->f_GetPosProblem() : S_Problem{}.f_GetPosProblem();
}

eng::Sequence C_Instrument::IEReturn() {
    eng::SequenceHandle fly =
        f_AnimOffCollider(*this, "IEReturn", 3, f_MuveLocalStep(mt_trans, kRestPlace.xy()));
    co_await fly;
    // This is also true for a tool without a fault set, so such a tool reports its slot after its
    // first flight back.
    if (f_Check()) {
        // Finished: the collider stays off, the controller puts the tool away.
        WithThis<C_Particle>(
            [&](C_Particle& particle) { particle.f_SetParticle(mt_trans->position().xy()); });
        f_ReportDone();
        co_return;
    }
    f_TakeSound();
    // The flight left z alone, so the full rest place and normal scale are set before the bounce.
    mt_trans->SetLocalPosition(kRestPlace);
    mt_trans->SetLocalScale({1, 1, 1});
    eng::SequenceHandle bounce = f_AnimOffCollider(
        *this, "IEReturn", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 1.2f, 1, 0.5f)));
    co_await bounce;
    f_OffOnCollider(true);
}

eng::Sequence C_Instrument::IEDiactiv() {
    // Set at once, without a flight, so a tool put away in the middle of a drag shrinks at its
    // rest place.
    mt_trans->SetLocalPosition(kRestPlace);
    eng::SequenceHandle shrink = f_AnimOffCollider(
        *this, "IEDiactiv", 4, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, 0)));
    co_await shrink;
    // Hidden last, since doing it before the wait would cut the shrink from view.
    gameObject().SetActive(false);
}

}  // namespace game

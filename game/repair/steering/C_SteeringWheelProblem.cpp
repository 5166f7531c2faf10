/*
 * Holds the state of one wheel place: m_steerring for mounted, m_step for the key's progress and
 * m_work for fixed. The usual path is f_ActivProblem, f_SetTarget with a ghost, f_SetSteering,
 * f_SetTarget for the panel, then f_Work frame by frame until it answers true. Ghost and panel are
 * moved by named sequences; f_SetTarget and f_Restart stop these before starting anew, since two
 * running at once would write the same alpha or scale.
 */
#include "game/repair/steering/C_SteeringWheelProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
constexpr float kWorkSpeed = 0.3f;  // the key's progress a second: about 3.3 s
constexpr float kPanelSpeed = 3;    // the panel's pop-up and shrink
constexpr float kPanelOvershoot = 1.2f;
constexpr float kPanelOvershootAt = 0.7f;
}  // namespace

void C_SteeringWheelProblem::OnCreate() {
    C_Problem::OnCreate();
    // The fallback comes before the check, so a missing reference is reported only when the object
    // has no box either.
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(mc_collider, *this, "C_SteeringWheelProblem.mc_collider",
                    "the wheel cannot be dropped here");
    CheckRepairPart(ms_spriteRenderer, *this, "C_SteeringWheelProblem.ms_spriteRenderer",
                    "no wheel is seen on the dashboard");
    CheckRepairPart(mt_scalePanel, *this, "C_SteeringWheelProblem.mt_scalePanel",
                    "no instrument panel pops up");
    CheckRepairPart(mt_arrow, *this, "C_SteeringWheelProblem.mt_arrow", "the needle does not move");
    CheckRepairPart(!ac_rotateArrow.Empty(), *this, "C_SteeringWheelProblem.ac_rotateArrow",
                    "the needle stays where it is");
}

void C_SteeringWheelProblem::f_SetCollider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

void C_SteeringWheelProblem::f_SetPanel(float _scale) {
    if (mt_scalePanel) mt_scalePanel->SetLocalScale({_scale, _scale, 1});
}

void C_SteeringWheelProblem::f_SetSprite(std::shared_ptr<eng::Sprite> _sprite, float _alpha) {
    if (!ms_spriteRenderer) return;
    ms_spriteRenderer->sprite = std::move(_sprite);
    ms_spriteRenderer->color = {1, 1, 1, _alpha};
}

void C_SteeringWheelProblem::f_StopAll() {
    StopSequences("IEActivTarget");
    StopSequences("IEActivPanel");
}

void C_SteeringWheelProblem::f_Restart() {
    // Comes first, so that no panel step still running writes its scale over the 0 set below.
    f_StopAll();
    m_step = 0;
    m_steerring = false;
    f_SetPanel(0);
    // The needle starts where the key's progress does, so the panel never
    // pops up showing the progress of a wheel that is no longer mounted.
    if (mt_arrow && !ac_rotateArrow.Empty())
        mt_arrow->SetLocalRotation(f_Turn(ac_rotateArrow.Evaluate(0)));
}

void C_SteeringWheelProblem::f_Init() {
    C_Problem::f_Init();
    f_Restart();
    f_SetCollider(false);
    f_SetSprite(nullptr, 1);
}

void C_SteeringWheelProblem::f_ActivProblem(bool _activ) {
    // A fixed place ignores showing and hiding alike, so the finished wheel stays as it is.
    if (m_work) return;
    f_Restart();
    gameObject().SetActive(_activ);
}

void C_SteeringWheelProblem::f_SetNotWork(std::shared_ptr<eng::Sprite> _sprite) {
    f_SetCollider(false);
    f_SetPanel(0);
    gameObject().SetActive(true);
    // Whole, whatever alpha a ghost cut short last visit left.
    f_SetSprite(std::move(_sprite), 1);
}

void C_SteeringWheelProblem::f_SetTarget(std::shared_ptr<eng::Sprite> _sprite, bool _activ,
                                         bool _steertingActiv) {
    f_SetCollider(_activ);
    if (_steertingActiv) {
        StopSequences("IEActivPanel");
        StartSequence(IEActivPanel(_activ), "IEActivPanel");
        // Leaves before the sprite is touched: the key stage passes nullptr, which would wipe out
        // the mounted wheel.
        return;
    }
    // Stopped even when letting go, as a blink still running would keep changing the alpha set
    // below.
    StopSequences("IEActivTarget");
    f_SetSprite(std::move(_sprite), 0);
    // From unseen: the ghost fades in, out, and again.
    if (_activ) StartSequence(IEBlink(ms_spriteRenderer), "IEActivTarget");
}

void C_SteeringWheelProblem::f_SetSteering(std::shared_ptr<eng::Sprite> _sprite) {
    StopSequences("IEActivTarget");
    m_steerring = true;
    f_SetSprite(std::move(_sprite), 1);
}

eng::Sequence C_SteeringWheelProblem::IEActivPanel(bool _activ) {
    // Starting from the present scale avoids a jump: a panel caught shrinking at 0.4 grows from
    // 0.4 through 1.2 to 1.
    const float from = mt_scalePanel ? mt_scalePanel->localScale().x : 0;
    eng::Curve curve = _activ ? C_Variable::f_GetCurve(from, kPanelOvershoot, 1, kPanelOvershootAt)
                              : C_Variable::f_GetCurve(from, 0);
    // The inner step shares this sequence's name, so one StopSequences call ends both; under
    // another name it would go on scaling the panel.
    eng::SequenceHandle step = StartSequence(
        IEStep(kPanelSpeed, [this, curve](float s) { f_SetPanel(curve.Evaluate(s)); }),
        "IEActivPanel");
    co_await step;
}

bool C_SteeringWheelProblem::f_Work() {
    if (!m_steerring || m_work) return false;
    // Progress survives letting go, since only f_Restart clears it: 2 s of work gives 0.6, and the
    // next hold goes on from there.
    m_step += kWorkSpeed * eng::Time::deltaTime();
    // The frame that passes 1 skips the needle, so the curve is not read beyond 1.
    if (m_step <= 1) {
        if (mt_arrow) mt_arrow->SetLocalRotation(f_Turn(ac_rotateArrow.Evaluate(m_step)));
        return false;
    }
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    // Shrinks the panel and switches the collider off; m_work then makes later calls answer false,
    // so the particles burst once.
    f_SetTarget(nullptr, false, true);
    m_work = true;
    return true;
}

}  // namespace game

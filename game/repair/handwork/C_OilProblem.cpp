/*
 * Keeps the state of the oil filler through one repair: which opening is used, how far it is
 * filled and whether it is closed again. f_SetWorkCap prepares a round and f_InitCapWork opens the
 * drawn cap; f_Work is then called repeatedly to fill, and f_CapWork ends the repair. m_oil marks
 * the filling as over and m_work the whole repair, and between the two the filler still has to
 * accept the cap. f_ActivSensor serves both the pouring and the capping, and m_oil decides whether
 * the gauge takes part.
 */
#include "game/repair/handwork/C_OilProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
constexpr float kFillSpeed = 0.3f;   // about 3.3 s of pouring
constexpr float kArrowEmpty = 0.8f;  // the needle's turn value, empty; full is its negative
constexpr float kSensorSpeed = 3;
constexpr float kHelpRadius = 0.1f;
}  // namespace

void C_OilProblem::OnCreate() {
    C_Problem::OnCreate();
    m_look.Seed(*this);
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(mc_collider, *this, "C_OilProblem.mc_collider", "the can finds no opening");
    CheckRepairPart(mt_oilSensor, *this, "C_OilProblem.mt_oilSensor", "no oil gauge is seen");
    CheckRepairPart(mt_arrow, *this, "C_OilProblem.mt_arrow", "the gauge's needle stands still");
    CheckRepairPart(f_HasCaps(), *this, "C_OilProblem.mg_cap",
                    "both caps are needed: no opening is uncapped");
    CheckRepairPart(ms_spriteRenderer[0] && ms_spriteRenderer[1], *this,
                    "C_OilProblem.ms_spriteRenderer", "the caps keep their colour");
}

bool C_OilProblem::f_HasCaps() const {
    return mg_cap[0] && mg_cap[1];
}

void C_OilProblem::f_SetCollider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
}

void C_OilProblem::f_SetArrow(float _v) {
    if (mt_arrow) mt_arrow->SetLocalRotation(f_Turn(_v));
}

void C_OilProblem::f_Init() {
    // A gauge animation left from before would go on scaling the sensor after the reset. The level
    // and the caps are not touched here; f_SetWorkCap resets those.
    StopSequences("IEActivSensor");
    m_work = false;
    f_SetCollider(false);
    gameObject().SetActive(true);
}

void C_OilProblem::f_ActivProblem(bool _activ) {
    if (!m_work) f_SetCollider(_activ);
}

void C_OilProblem::f_SetWorkCap(eng::Color _color) {
    m_time = 0;
    m_oil = false;
    ac_rotate = C_Variable::f_GetCurve(kArrowEmpty, -kArrowEmpty);
    for (eng::GameObject* cap : mg_cap)
        if (cap) cap->SetActive(true);
    // The draw is used as an index into mg_cap, so it must stay below kCaps.
    m_random = m_look.Range(0, kCaps);
    // The box sits over the opening that will be uncapped.
    if (mc_collider && mg_cap[static_cast<size_t>(m_random)]) {
        const eng::Vec3 at = mg_cap[static_cast<size_t>(m_random)]->transform().localPosition();
        mc_collider->center = {at.x, at.y, 0};
    }
    if (mt_oilSensor) mt_oilSensor->SetLocalScale({0, 0, 1});
    f_SetArrow(kArrowEmpty);
    for (eng::SpriteRenderer* renderer : ms_spriteRenderer)
        if (renderer) renderer->color = _color;
}

void C_OilProblem::f_InitCapWork() {
    // m_oil stays true after f_CapWork, so a closed filler is not opened again until f_SetWorkCap
    // starts a new round.
    if (m_oil) return;
    if (eng::GameObject* cap = mg_cap[static_cast<size_t>(m_random)]) cap->SetActive(false);
}

eng::Vec2 C_OilProblem::f_PosCap() const {
    // The open cap is the inactive one. With cap 1 off, cap 0 is active and cap 1 is returned;
    // with cap 0 off, cap 0 is returned. While both are on the answer is cap 1, whatever was
    // drawn, so f_InitCapWork has to come first.
    const eng::GameObject* open = mg_cap[0] && mg_cap[0]->activeSelf() ? mg_cap[1] : mg_cap[0];
    return open ? open->transform().position().xy() : transform().position().xy();
}

void C_OilProblem::f_ActivSensor(bool _activ) {
    if (C_Help* help = C_Help::mc_this) {
        if (_activ) {
            help->f_SetHelp(f_PosCap(), kHelpRadius);
        } else {
            help->f_SetDiactiv();
        }
    }
    f_SetCollider(_activ);
    // A full engine skips only the gauge: the help and the collider above still follow, since the
    // cap needs them to find the opening.
    if (m_oil || !mt_oilSensor) return;
    StopSequences("IEActivSensor");
    StartSequence(IEActivSensor(_activ), "IEActivSensor");
}

eng::Sequence C_OilProblem::IEActivSensor(bool _activ) {
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    return IEStep(kSensorSpeed, f_ScaleStep(mt_oilSensor, std::move(curve)));
}

bool C_OilProblem::f_Work() {
    if (m_oil) return false;
    m_time += kFillSpeed * eng::Time::deltaTime();
    if (m_time > 1) {
        // This comes before m_oil is set, because f_ActivSensor leaves the gauge alone once m_oil
        // is true and it would stay on screen.
        f_ActivSensor(false);
        m_oil = true;
        f_SetCollider(false);
        if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(transform().position().xy());
        return false;
    }
    f_SetArrow(ac_rotate.Evaluate(m_time));
    return true;
}

void C_OilProblem::f_CapWork() {
    for (eng::GameObject* cap : mg_cap)
        if (cap) cap->SetActive(true);
    m_work = true;
}

}  // namespace game

/*
 * Slides a scroll arrow between its hidden and shown heights and scrolls the panel on a press.
 * f_Init puts the arrow at m_startPos, f_Activ plays the slide, and the collider comes on only
 * after an opening slide and its bounce have both ended. A press shrinks the arrow until f_Up
 * restores it.
 */
#include "game/decor/C_ArrowPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/decor/C_Panel.h"

namespace game {

void C_ArrowPanel::Fields(eng::FieldSet<C_ArrowPanel>& f) {
    C_Touch::Fields(f);
    f.Add("c_panel", &C_ArrowPanel::c_panel)
        .Add("m_startPos", &C_ArrowPanel::m_startPos)
        .Add("m_donePos", &C_ArrowPanel::m_donePos)
        .Add("m_direction", &C_ArrowPanel::m_direction);
}

void C_ArrowPanel::OnCreate() {
    C_Touch::OnCreate();
    if (!c_panel) c_panel = gameObject().GetComponentInParent<C_Panel>();
}

void C_ArrowPanel::f_SetScale(float _scale) {
    mt_trans->SetLocalScale({_scale, _scale, 1});
}

void C_ArrowPanel::f_SetHeight(float _y) {
    eng::Vec3 p = mt_trans->localPosition();
    mt_trans->SetLocalPosition({p.x, _y, p.z});
}

void C_ArrowPanel::f_Init() {
    f_OffOnCollider(false);
    f_SetHeight(m_startPos);
}

void C_ArrowPanel::f_Activ(bool _activ) {
    f_OffOnCollider(false);
    // The slide and the bounce run under this same name, so a new call also stops whichever of
    // them is still moving the arrow.
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_ArrowPanel::IEActiv(bool _activ) {
    eng::Curve slide = _activ ? C_Variable::f_GetCurve(m_startPos, m_donePos)
                              : C_Variable::f_GetCurve(m_donePos, m_startPos);
    eng::SequenceHandle move = StartSequence(
        IEStep(3, [this, slide](float step) { f_SetHeight(slide.Evaluate(step)); }), "IEActiv");
    co_await move;
    // A closing arrow ends here with its collider still off.
    if (!_activ) co_return;
    // Scale goes from 1 to 1.2 at half time and back to 1. At speed 3 the slide and the bounce
    // take about 1/3 s each, so the arrow can be pressed after about 2/3 s.
    eng::Curve bounce = C_Variable::f_GetCurve(1, 1.2f, 1, 0.5f);
    eng::SequenceHandle pop = StartSequence(
        IEStep(3, [this, bounce](float step) { f_SetScale(bounce.Evaluate(step)); }), "IEActiv");
    co_await pop;
    f_OffOnCollider(true);
}

void C_ArrowPanel::f_Down(eng::Vec2 /*_clik*/) {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(E_Button::next); });
    if (c_panel) c_panel->f_Muve(m_direction);
    f_SetScale(0.95f);
}

void C_ArrowPanel::f_Up() {
    f_SetScale(1);
}

}  // namespace game

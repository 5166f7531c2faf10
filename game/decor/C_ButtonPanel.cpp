/*
 * Pops a panel choice in, lets it be picked only inside the panel's window and reports its m_id
 * once the press animation has ended. m_pickable holds the button's own state; the collider needs
 * both that flag and the window test, which Update repeats each frame. Pop-in and press clear the
 * flag and set it again at their end.
 */
#include "game/decor/C_ButtonPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/decor/C_Panel.h"

namespace game {

void C_ButtonPanel::Fields(eng::FieldSet<C_ButtonPanel>& f) {
    C_Touch::Fields(f);
    f.Add("c_panel", &C_ButtonPanel::c_panel).Add("m_id", &C_ButtonPanel::m_id);
}

void C_ButtonPanel::OnCreate() {
    C_Touch::OnCreate();
    if (!c_panel) c_panel = gameObject().GetComponentInParent<C_Panel>();
}

bool C_ButtonPanel::f_InWindow() const {
    // Without a panel there is no window to leave, so the button counts as inside.
    return !c_panel || c_panel->f_InWindow(mt_trans->position().xy());
}

void C_ButtonPanel::f_SetPickable(bool _pickable) {
    m_pickable = _pickable;
    f_OffOnCollider(_pickable && f_InWindow());
}

void C_ButtonPanel::Update() {
    if (m_pickable) f_OffOnCollider(f_InWindow());
}

void C_ButtonPanel::f_SetScale(float _scale) {
    mt_trans->SetLocalScale({_scale, _scale, 1});
}

void C_ButtonPanel::f_Init() {
    // Hidden until its pop-in ends.
    f_SetPickable(false);
    f_SetScale(0);
}

void C_ButtonPanel::f_Activ() {
    f_SetPickable(false);
    // The scaling runs under the same name and stops too, so two pop-ins never fight over the
    // scale.
    StopSequences("IEActiv");
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_ButtonPanel::IEActiv() {
    // Scale grows from 0 to 1.1 at step 0.7 and settles at 1, in about 1/4 s at speed 4.
    eng::Curve curve = C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f);
    eng::SequenceHandle pop = StartSequence(
        IEStep(4, [this, curve](float step) { f_SetScale(curve.Evaluate(step)); }), "IEActiv");
    co_await pop;
    f_SetPickable(true);
}

void C_ButtonPanel::f_Down(eng::Vec2 /*_clik*/) {
    // Scrolled out of the window since this frame's update: not pressed.
    if (!f_InWindow()) return;
    StartSequence(IEClik(), "IEClik");
}

eng::Sequence C_ButtonPanel::IEClik() {
    f_SetPickable(false);
    // Closed for the press of about 1/3 s, so no new touch picks an object meanwhile. It opens
    // before f_ClikButton runs, so a gate closed by that call is not opened again here.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(E_Button::next); });
    eng::Curve curve = C_Variable::f_GetCurve(1, 0.9f, 1, 0.5f);
    eng::SequenceHandle press = StartSequence(
        IEStep(3, [this, curve](float step) { f_SetScale(curve.Evaluate(step)); }), "IEClik");
    co_await press;
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
    if (c_panel) c_panel->f_ClikButton(m_id);
    f_SetPickable(true);
}

}  // namespace game

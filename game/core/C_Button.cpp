#include "game/core/C_Button.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"

namespace game {

void C_Button::Fields(eng::FieldSet<C_Button>& f) {
    C_Touch::Fields(f);
    f.Add("e_enum", &C_Button::e_enum);
}

void C_Button::f_Init() {
    gameObject().SetActive(false);
}

void C_Button::f_Activ(bool _activ) {
    if (gameObject().activeSelf() == _activ) return;
    gameObject().SetActive(true);
    // One animation at a time: a shrink asked for during the pop-in takes over
    // (both would fight over the scale, and the pop-in's end would switch the
    // collider back on while the button shrinks away).
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

void C_Button::f_Down(eng::Vec2 /*_clik*/) {
    StartSequence(IEClik(), "IEClik");
}

void C_Button::f_SetScale(float scale) {
    mt_trans->SetLocalScale({scale, scale, 1});
}

eng::Sequence C_Button::IEActiv(bool _activ) {
    f_OffOnCollider(false);
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.1f, 1, 0.8f) : C_Variable::f_GetCurve(1, 0);
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherButtonActiv, true); });
    eng::SequenceHandle scale = StartSequence(
        IEStep(3, [this, curve](float step) { f_SetScale(curve.Evaluate(step)); }), "IEActiv");
    co_await scale;
    f_OffOnCollider(_activ);
    gameObject().SetActive(_activ);
}

eng::Sequence C_Button::IEClik() {
    f_OffOnCollider(false);
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(e_enum); });
    eng::Curve curve = C_Variable::f_GetCurve(1, 0.9f, 1, 0.5f);
    eng::SequenceHandle scale = StartSequence(
        IEStep(3, [this, curve](float step) { f_SetScale(curve.Evaluate(step)); }), "IEClik");
    co_await scale;
    WithThis<C_UI>([&](C_UI& ui) { ui.f_Clik(e_enum); });
    f_OffOnCollider(true);
}

}  // namespace game

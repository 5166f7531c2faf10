/*
 * Runs the finish screen as one sequence: scale in or out, then, when showing, count up to the
 * road's totals and bring in the buttons. A new request replaces the running one. The sequence
 * holds C_UI's m_clik false from its start until the buttons are in. Update turns the rays on its
 * own, at the speed drawn for each showing.
 */
#include "game/road/C_Win.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "game/core/C_Button.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/road/C_MG_Road.h"
#include "game/road/IEPop.h"

#include <string>

namespace game {

void C_Win::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
}

void C_Win::f_Show(int _km, int _coint) {
    m_km = _km;
    m_coint = _coint;
    if (mt_textKM) mt_textKM->text = std::to_string(m_km);
    if (mt_textCoint) mt_textCoint->text = std::to_string(m_coint);
}

void C_Win::f_SetLight(float _scale) {
    if (mt_light) mt_light->SetLocalScale({_scale, _scale, 1});
}

void C_Win::f_Init() {
    gameObject().SetActive(false);
    // Needs mt_trans, which OnCreate fills in, so OnCreate has to run before this.
    mt_trans->SetLocalScale({0, 0, 1});
    f_Show(0, 0);
    for (C_Button* button : c_button) {
        if (button) button->f_Init();
    }
    f_SetLight(0);
}

void C_Win::f_Activ(bool _activ) {
    // Without this test, hiding an already hidden screen would switch it on for the length of the
    // shrink.
    if (!_activ && !gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    // The pop and the count are started under this same name, so they stop along with the outer
    // sequence and can't go on writing the scale or the texts.
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_Win::IEActiv(bool _activ) {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherRoadWin, true); });
    if (_activ) {
        // Whole degrees per second; the sign decides which way the rays turn.
        m_speedRotate = engine().random().Range(-50, 50);
        f_Show(0, 0);
    }
    eng::SequenceHandle pop = StartSequence(IEPop(mt_trans, _activ), "IEActiv");
    co_await pop;
    gameObject().SetActive(_activ);
    // Hiding ends here, with no count and no buttons.
    if (!_activ) co_return;

    // The totals are read after the pop has ended and stay fixed for the count; without a road
    // both are 0.
    const C_MG_Road* road = C_MG_Road::mc_this;
    const int kmTotal = road ? road->m_km : 0;
    const int cointTotal = road ? road->m_coint : 0;
    eng::Curve km = C_Variable::f_GetCurve(0, static_cast<float>(kmTotal));
    eng::Curve coint = C_Variable::f_GetCurve(0, static_cast<float>(cointTotal));
    eng::SequenceHandle count =
        StartSequence(IEStep(1,
                             [this, km, coint](float step) {
                                 // The cast cuts the fraction off: a curve value of 41.9 shows as
                                 // 41.
                                 f_Show(static_cast<int>(km.Evaluate(step)),
                                        static_cast<int>(coint.Evaluate(step)));
                                 f_SetLight(step);
                             }),
                      "IEActiv");
    co_await count;
    // The count ends on the totals themselves, not on a float just below them.
    f_Show(kmTotal, cointTotal);
    if (c_button[0]) c_button[0]->f_Activ(true);
    const C_UI* ui = C_UI::mc_this;
    // Drive-again needs a C_UI and fewer than kMaxTrips trips: m_countRoad 0, 1 or 2 brings the
    // button in, 3 leaves it out.
    if (c_button[1] && ui && ui->m_countRoad < kMaxTrips) c_button[1]->f_Activ(true);
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
}

void C_Win::Update() {
    if (!mt_light) return;
    // Scaled by frame time, so the turn doesn't depend on frame rate: 50 degrees per second over
    // 0.02 s is 1 degree.
    mt_light->SetLocalEulerZ(mt_light->localEulerZ() +
                             static_cast<float>(m_speedRotate) * eng::Time::deltaTime());
}

}  // namespace game

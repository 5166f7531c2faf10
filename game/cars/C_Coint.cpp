/*
 * Keeps the coin total equal in m_coint and in the preferences store, and draws it. f_Init must
 * load the total first; after that f_AddCoint clamps, stores and redraws in one call. Showing and
 * hiding go through f_Activ, which places the counter and starts IEActiv; that sequence scales it
 * and sets the object's final active state.
 */
#include "game/cars/C_Coint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextMesh.h"
#include "game/core/C_Variable.h"
#include "game/core/IERefuse.h"
#include "game/core/IEStep.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace game {

void C_Coint::Fields(eng::FieldSet<C_Coint>& f) {
    C_Touch::Fields(f);
    f.Add("mt_text", &C_Coint::mt_text);
}

void C_Coint::OnRemove() {
    C_Touch::OnRemove();
    // Only the registered counter clears the pointer, so removing another one leaves it valid.
    if (mc_this == this) mc_this = nullptr;
}

void C_Coint::f_Init() {
    if (!mc_this) mc_this = this;
    eng::Prefs& prefs = engine().prefs();
    if (!prefs.HasKey(mk_coint)) prefs.SetInt(mk_coint, 0);
    m_coint = prefs.GetInt(mk_coint);
    if (m_coint < 0) {
        // No way to owe coins: a negative total is a damaged store.
        eng::Log::Error("C_Coint: f_Init: ERROR : \"Coint\" = " + std::to_string(m_coint) +
                        " is below 0; the total starts again from 0");
        m_coint = 0;
        prefs.SetInt(mk_coint, 0);
    }
    f_Text();
}

// The text gets smaller as digits are added: 9999 gives 70, 10000 gives 60 and 250000 gives 50.
int C_Coint::f_FontSize(int _coint) {
    if (_coint >= 1000000) return 45;
    if (_coint >= 100000) return 50;
    if (_coint >= 10000) return 60;
    return 70;
}

void C_Coint::f_Text() {
    if (!mt_text) return;
    mt_text->text = std::to_string(m_coint);
    mt_text->fontSize = f_FontSize(m_coint);
}

void C_Coint::f_AddCoint(int _coint) {
    // Saturate rather than wrap: a long enough road must not turn the total negative.
    std::int64_t total = static_cast<std::int64_t>(m_coint) + _coint;
    // The sum is made in 64 bits because 2147483647 + 1 does not fit an int. Spending more than is
    // held ends at 0, as 30 - 50 does, and is not reported, so a caller must compare the price
    // with the total first.
    m_coint = static_cast<int>(
        std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    engine().prefs().SetInt(mk_coint, m_coint);
    f_Text();
}

void C_Coint::f_Refuse() {
    // Degrees the counter rocks by (it keeps its place: the menu centres it).
    constexpr float kRefuseDegrees = 8;
    // A rock under way is left to finish, so repeated refusals do not stack rotations.
    if (!gameObject().activeInHierarchy() || m_refuse.IsRunning()) return;
    m_refuse = StartSequence(IEWiggle(mt_trans, kRefuseDegrees), "IERefuse");
}

void C_Coint::f_Centre() {
    eng::Vec3 position = mt_trans->position();
    mt_trans->SetPosition({0, position.y, position.z});
}

void C_Coint::LateUpdate() {
    if (m_centr) f_Centre();
}

void C_Coint::f_Activ(bool _activ, bool _centr) {
    // A hidden counter asked to hide must stop here: the code below switches the object on before
    // it shrinks from full scale, so the counter would flash up.
    if (!_activ && !gameObject().activeSelf()) return;
    m_centr = _centr;
    if (_centr) {
        f_Centre();
    } else {
        mt_trans->SetLocalPosition({-0.32f, 0.85f, 0});
    }
    gameObject().SetActive(true);
    // One animation at a time: a pop-in must not be hidden by an earlier shrink's end.
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_Coint::IEActiv(bool _activ) {
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    // The scale step carries the same name as its outer sequence, so StopSequences in f_Activ
    // reaches both.
    eng::SequenceHandle scale = StartSequence(IEStep(3,
                                                     [this, curve](float step) {
                                                         float s = curve.Evaluate(step);
                                                         mt_trans->SetLocalScale({s, s, 1});
                                                     }),
                                              "IEActiv");
    co_await scale;
    // Comes after the wait, so a shrinking counter stays active until its scale has run down.
    gameObject().SetActive(_activ);
}

}  // namespace game

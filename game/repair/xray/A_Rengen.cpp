/*
 * Runs an X-ray scanner from its first pop to its flight home. Drags over the drawn fault add to
 * the dwell; past 1, IEDetect takes over from the finger, shuts the input gate and asks for a fade
 * that ends in the derived class's f_ActivBG. That class keeps its progress in m_count and calls
 * f_StartDone when finished, which waits, fades back and sends the scanner home. From detection
 * on, m_detect makes drags and releases do nothing until the next f_Down.
 */
#include "game/repair/xray/A_Rengen.h"

#include "engine/core/Engine.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/electrics/A_WireInstrument.h"
#include "game/repair/xray/C_RengenProblem.h"

#include <string>

namespace game {

namespace {
constexpr float kDwellSpeed = 0.5f;  // the dwell reaches 1 in two seconds
constexpr float kDetectScale = 1.5f;
constexpr float kMaxWobble = 0.2f;  // a turn of at most 2 atan(0.2), about 22.6 degrees
constexpr float kDoneSeconds = 1;

void Sound(int _clip) {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(_clip, true); });
}
}  // namespace

template <class Base>
void A_Rengen<Base>::OnCreate() {
    Base::OnCreate();
    CheckRepairPart(mg_bg, *this, "A_Rengen.mg_bg", "no close-up is seen");
    for (int i = 0; i < kPlaces; ++i) {
        CheckRepairPart(c_rengenProblem[static_cast<size_t>(i)], *this,
                        "A_Rengen.c_rengenProblem[" + std::to_string(i) + "]",
                        "when it is drawn there is no fault to find");
    }
}

template <class Base>
void A_Rengen<Base>::f_Gate(bool _open) {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = _open; });
}

template <class Base>
void A_Rengen<Base>::f_SetBG(bool _activ) {
    if (mg_bg) mg_bg->SetActive(_activ);
}

template <class Base>
void A_Rengen<Base>::f_Init() {
    Base::f_Init();
    f_SetBG(false);
    // Null means not drawn yet: the next f_ActivProblem picks a place.
    c_usedProblem = nullptr;
    m_count = 0;
}

template <class Base>
void A_Rengen<Base>::f_InitRengen() {
    this->mt_trans->SetLocalRotation(eng::Quat::Identity());
    this->mt_trans->SetLocalScale({1, 1, 1});
}

template <class Base>
void A_Rengen<Base>::f_ActivProblem(bool _activ) {
    // Drawn when first shown after a level switch rather than at the switch,
    // so that the draws of the other levels do not depend on it.
    if (!c_usedProblem) {
        // An empty slot leaves the pointer null, so the next call draws again.
        c_usedProblem =
            c_rengenProblem[static_cast<size_t>(this->engine().random().Range(0, kPlaces))];
    }
    // Virtual: in the salon scanner this also draws its lamps anew, here and in f_Down.
    f_InitRengen();
    if (c_usedProblem) c_usedProblem->f_ActivProblem(_activ);
}

template <class Base>
eng::Vec2 A_Rengen<Base>::f_GetPosProblem() {
    return c_usedProblem ? c_usedProblem->transform().position().xy() : Base::f_GetPosProblem();
}

template <class Base>
eng::Sequence A_Rengen<Base>::IEActiv() {
    this->mt_trans->SetLocalPosition(C_Instrument::kRestPlace);
    this->mt_trans->SetLocalScale({0, 0, 1});
    Sound(C_Sound::kOtherRengenActiv);
    eng::SequenceHandle pop = f_AnimOffCollider(
        *this, "IEActiv", 3, f_ScaleStep(this->mt_trans, C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f)));
    co_await pop;
    // Only after the pop, so that the scanner cannot be taken while it is still growing.
    this->f_OffOnCollider(true);
}

template <class Base>
void A_Rengen<Base>::f_Down(eng::Vec2 /*_clik*/) {
    C_Instrument::f_TakeSound();
    f_InitRengen();
    m_detect = false;
    m_time = 0;
}

template <class Base>
void A_Rengen<Base>::f_Drag(eng::Vec2 _pos) {
    // Stays set after the detection; f_Down clears it when the scanner is next taken.
    if (m_detect) return;
    Base::f_Drag(_pos);
    // Only the drawn place counts; it is the only one shown.
    auto* place = this->template f_RayProblem<C_RengenProblem>();
    if (!place || place != c_usedProblem) {
        // The dwell has to be unbroken: one drag off the fault after 1.9 seconds starts it from
        // zero.
        m_time = 0;
        return;
    }
    place->f_Work();
    // At 60 calls a second each adds 0.5 / 60, about 0.0083, so 1 is passed after some 120 calls.
    m_time += kDwellSpeed * eng::Time::deltaTime();
    if (m_time > 1) {
        // Set before the sequence starts, so that the next drag cannot start a second detection.
        m_detect = true;
        this->StartSequence(IEDetect(), "IEDetect");
    }
}

template <class Base>
void A_Rengen<Base>::f_Up() {
    if (!m_detect) Base::f_Up();
}

template <class Base>
eng::Sequence A_Rengen<Base>::IEDetect() {
    // Whoever shuts the gate relies on a later step to open it: here the derived f_ActivBG, after
    // f_StartDone it is f_DoneRengen. An f_ActivBG that leaves it shut would block the close-up.
    f_Gate(false);
    // Held until the fade, then left in place behind the close-up: it is not
    // to be taken again until it flies home.
    this->f_OffOnCollider(false);
    eng::Transform* trans = this->mt_trans;
    const eng::Curve grow = C_Variable::f_GetCurve(1, kDetectScale);
    const float w = this->engine().random().Range(-kMaxWobble, kMaxWobble);
    // From 0 to w and back to 0, so the second wobble, which uses the same curve, starts where the
    // first ended.
    const eng::Curve wobble = C_Variable::f_GetCurve(0, w, 0, 0.5f);
    Sound(C_Sound::kOtherRengenWork);
    eng::SequenceHandle first =
        this->StartSequence(IEStep(3,
                                   [trans, grow, wobble](float step) {
                                       trans->SetLocalRotation(f_Turn(wobble.Evaluate(step)));
                                       const float s = grow.Evaluate(step);
                                       trans->SetLocalScale({s, s, 1});
                                   }),
                            "IEDetect");
    co_await first;
    this->f_FadeWhileOut([this] { f_ActivBG(); });
    Sound(C_Sound::kOtherRengenWork);
    // Has to run before the fade reaches black: the underbody scanner resets its wires and hides
    // its close-up here, which would undo f_ActivBG if it came later.
    f_DetectFade();
    eng::SequenceHandle second = this->StartSequence(
        IEStep(3, [trans,
                   wobble](float step) { trans->SetLocalRotation(f_Turn(wobble.Evaluate(step))); }),
        "IEDetect");
    co_await second;
    f_DetectEnd();
    // The finger no longer moves the scanner, and its release is not reported.
    WithThis<C_TouchController>([&](C_TouchController& touch) { touch.f_DoneTouch(); });
}

template <class Base>
void A_Rengen<Base>::f_StartDone() {
    // Shut at once, so that no tap during the pause can change the finished progress.
    f_Gate(false);
    this->StartSequence(IEDoneRengen(), "IEDoneRengen");
}

template <class Base>
eng::Sequence A_Rengen<Base>::IEDoneRengen() {
    co_await eng::WaitSeconds{kDoneSeconds};
    this->f_FadeWhileOut([this] { f_DoneRengen(); });
}

template <class Base>
void A_Rengen<Base>::f_DoneRengen() {
    f_SetBG(false);
    f_Gate(true);
    this->StartSequence(this->IEReturn(), "IEReturn");
}

// The method bodies are in this source file, so each base in use needs its own line here; a
// scanner on another base would not link without one.
template class A_Rengen<C_Instrument>;
template class A_Rengen<A_WireInstrument>;

}  // namespace game

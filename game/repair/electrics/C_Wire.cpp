/*
 * Takes one wire end from loose to joined. f_Init shows it untappable, f_Activ pops it and then
 * opens its collider, and a tap runs IEClik, which hands the end to its tool once the growth is
 * over. The tool answers with f_Used or with f_Activ again; f_Used sets m_work, which makes
 * f_Activ do nothing until the next f_Init.
 */
#include "game/repair/electrics/C_Wire.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/electrics/C_Fixtures.h"
#include "game/repair/xray/C_RengenBottom.h"

namespace game {

void C_Wire::Fields(eng::FieldSet<C_Wire>& f) {
    C_Touch::Fields(f);
    f.Add("c_fixtures", &C_Wire::c_fixtures)
        .Add("c_rengenBottom", &C_Wire::c_rengenBottom)
        .Add("m_id", &C_Wire::m_id);
}

namespace {
constexpr float kPopSpeed = 2;      // 0.5 s
constexpr float kTapGrowth = 1.2f;  // a tapped end stays this large
}  // namespace

void C_Wire::OnCreate() {
    C_Touch::OnCreate();
    CheckRepairPart(f_Owner() != nullptr, *this, "C_Wire.c_fixtures/c_rengenBottom",
                    "a tap on the end reaches no tool");
}

A_WireInstrument* C_Wire::f_Owner() const {
    // With both pointers set, c_fixtures wins.
    if (c_fixtures) return c_fixtures;
    return c_rengenBottom;
}

void C_Wire::f_Init() {
    m_work = false;
    f_OffOnCollider(false);
    mt_trans->SetLocalScale({1, 1, 1});
    gameObject().SetActive(true);
}

void C_Wire::f_Activ() {
    if (m_work) return;
    // A tap still growing is dropped: the ends start over.
    StopSequences("IEClik");
    StopSequences("IEActiv");
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_Wire::IEActiv() {
    // The curve starts from the scale now, so an end left at 1.2 by a tap goes on from there
    // without a jump.
    eng::SequenceHandle pop = f_AnimOffCollider(
        *this, "IEActiv", kPopSpeed,
        f_ScaleStep(mt_trans, C_Variable::f_GetCurve(mt_trans->localScale().x, 1.3f, 1, 0.5f)));
    co_await pop;
    f_OffOnCollider(true);
}

void C_Wire::f_Down(eng::Vec2 /*_clik*/) {
    StartSequence(IEClik(), "IEClik");
}

eng::Sequence C_Wire::IEClik() {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherLampWork, true); });
    eng::SequenceHandle grow = f_AnimOffCollider(
        *this, "IEClik", 3, f_ScaleStep(mt_trans, C_Variable::f_GetCurve(1, kTapGrowth)));
    // At speed 3 the tool hears of the tap 1/3 s later; an f_Activ before then stops this sequence
    // and the tap is not reported.
    co_await grow;
    if (A_WireInstrument* owner = f_Owner()) owner->f_ClikWire(this);
}

int C_Wire::f_Used() {
    m_work = true;
    gameObject().SetActive(false);
    return m_id;
}

}  // namespace game

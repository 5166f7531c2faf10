/*
 * Runs the gearbox close-up from two lists matched by index, and swaps the fan, smoke and close-up
 * objects as the state changes. f_Activ shows mg_bg and starts IEActiv, which pops the gears in
 * pair by pair. Update then turns the axles and asks for the sound, but only while mg_bg is
 * active. A pair that f_Pair refuses gets no lay-out, though f_Init still resets whatever half of
 * it exists.
 */
#include "game/repair/fitted/C_GearProblem.h"

#include "engine/core/Engine.h"
#include "engine/picking/BoxCollider.h"
#include "game/core/C_Sound.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/fitted/A_FittedPart.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearTarget.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kLayOutGap = 0.1f;
constexpr size_t kGears = 4;
}  // namespace

void C_GearProblem::OnCreate() {
    f_CheckParts();
}

int C_GearProblem::f_CheckParts() const {
    int bad = 0;
    bad += !CheckRepairPart(mg_bg, *this, "C_GearProblem.mg_bg", "no close-up opens");
    bad += !CheckRepairPart(mg_fan, *this, "C_GearProblem.mg_fan", "no fan is seen");
    bad += !CheckRepairPart(mg_smoke, *this, "C_GearProblem.mg_smoke", "no smoke is seen");
    bad +=
        !CheckRepairList(c_gearTarget.size() == kGears && c_gearMuve.size() == kGears, *this,
                         "C_GearProblem holds " + std::to_string(c_gearTarget.size()) +
                             " axles and " + std::to_string(c_gearMuve.size()) + " gears, not " +
                             std::to_string(kGears) + " of each; the pairs there are are played");
    // The longer list sets the range, so an entry without a partner is reported too: with 4 axles
    // and 3 gears the sizes add one to bad and pair 3 adds another.
    const size_t n = std::max(c_gearTarget.size(), c_gearMuve.size());
    for (size_t i = 0; i < n; ++i) {
        bad += !CheckRepairList(f_Pair(i), *this,
                                "C_GearProblem pair " + std::to_string(i) +
                                    " has no gear whose c_target is axle " + std::to_string(i) +
                                    "; it is skipped");
    }
    return bad;
}

bool C_GearProblem::f_Pair(size_t _i) const {
    // Callers may pass an index past the end of either list; it is simply no pair.
    if (_i >= c_gearTarget.size() || _i >= c_gearMuve.size()) return false;
    const C_GearMuve* gear = c_gearMuve[_i];
    return gear && c_gearTarget[_i] && gear->c_target == c_gearTarget[_i];
}

int C_GearProblem::f_PairCount() const {
    int count = 0;
    for (size_t i = 0; i < c_gearMuve.size(); ++i)
        count += f_Pair(i) ? 1 : 0;
    return count;
}

void C_GearProblem::f_Show(eng::GameObject* _object, bool _activ) {
    if (_object) _object->SetActive(_activ);
}

void C_GearProblem::f_Init() {
    // The lay-out stops before the gears are reset, or it could pop one in again after its f_Init
    // had hidden it.
    StopSequences("IEActiv");
    for (size_t i = 0; i < std::max(c_gearTarget.size(), c_gearMuve.size()); ++i) {
        if (i < c_gearTarget.size() && c_gearTarget[i]) c_gearTarget[i]->f_Init();
        if (i < c_gearMuve.size() && c_gearMuve[i]) c_gearMuve[i]->f_Init();
    }
    m_work = false;
    f_GearSound(false);
    // The gearbox is looked at, never worked by a ray: its box stays off.
    if (auto* box = gameObject().GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    gameObject().SetActive(true);
    f_Show(mg_bg, false);
    f_Show(mg_fan, true);
    f_Show(mg_smoke, false);
}

void C_GearProblem::f_ActivProblem(bool _activ) {
    f_Show(mg_fan, false);
    f_Show(mg_smoke, _activ);
}

void C_GearProblem::f_Activ(bool _activ) {
    // The flag is inverted: opening passes false, which hides the smoke behind the close-up, and
    // shutting passes true, which brings it back. The fan is hidden both ways.
    f_ActivProblem(!_activ);
    f_Show(mg_bg, _activ);
    StopSequences("IEActiv");
    if (_activ) {
        StartSequence(IEActiv(), "IEActiv");
    } else {
        f_GearSound(false);
    }
}

void C_GearProblem::f_GearSound(bool _on) {
    m_gearSound = _on;
    // Turning on only sets the flag, as Update makes the request. Turning off must act here,
    // because Update makes no call once the flag is false.
    if (!_on) m_sound.f_Set(false, C_Sound::kOtherGears);
}

eng::Sequence C_GearProblem::IEActiv() {
    // Gears keep m_work while the close-up is shut, so on reopening the sound resumes if one is
    // already in.
    const bool running = std::any_of(c_gearMuve.begin(), c_gearMuve.end(),
                                     [](const C_GearMuve* gear) { return gear && gear->m_work; });
    if (running) f_GearSound(true);
    for (size_t i = 0; i < c_gearMuve.size(); ++i) {
        if (!f_Pair(i)) continue;
        // A gear already in ignores this call, but its 0.1 s gap still passes.
        c_gearMuve[i]->f_Activ(true);
        co_await eng::WaitSeconds{kLayOutGap};
    }
}

bool C_GearProblem::f_Work() {
    f_Show(mg_bg, false);
    f_Show(mg_fan, true);
    f_Show(mg_smoke, false);
    return false;
}

void C_GearProblem::Update() {
    // A hidden parent of mg_bg halts the turning and the sound requests as well.
    if (!mg_bg || !mg_bg->activeInHierarchy()) return;
    if (m_gearSound) m_sound.f_Set(true, C_Sound::kOtherGears);
    const float dt = eng::Time::deltaTime();
    for (C_GearTarget* axle : c_gearTarget) {
        if (axle) axle->f_Turn(dt);
    }
}

}  // namespace game

/*
 * Matches patches to holes by using m_id as an index into the shown car's set, then requiring the
 * hole there to carry the same m_id. That test, f_Fits, decides both what IEActiv lays out and
 * what f_CheckProblem waits for, so a patch the car has no hole for can't block the finish. Each
 * patch calls f_CheckProblem after landing, and the slot is reported once no fitting patch is
 * left.
 */
#include "game/repair/fitted/C_Patches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/fitted/C_PatchesProblem.h"
#include "game/repair/fitted/C_PathesMuve.h"

#include <string>

namespace game {

namespace {
constexpr float kLayOutGap = 0.1f;

const C_PatchesProblem* HoleAt(const S_Problem& _set, int _id) {
    // The range is tested while _id is still signed, since -1 cast to size_t would be a huge
    // index. A set of 4 accepts 0 to 3.
    if (_id < 0 || _id >= static_cast<int>(_set.c_problem.size())) return nullptr;
    // Gives null as well for an entry that is null or another kind of problem.
    return dynamic_cast<const C_PatchesProblem*>(_set.c_problem[static_cast<size_t>(_id)]);
}
}  // namespace

void C_Patches::OnCreate() {
    C_Instrument::OnCreate();
    f_CheckParts();
}

int C_Patches::f_CheckParts() const {
    int bad = 0;
    bad += !CheckRepairPart(!c_pathesMuve.empty(), *this, "C_Patches.c_pathesMuve",
                            "no patch is laid out");
    for (size_t i = 0; i < c_pathesMuve.size(); ++i) {
        const std::string at = "C_Patches.c_pathesMuve[" + std::to_string(i) + "]";
        const C_PathesMuve* patch = c_pathesMuve[i];
        if (!CheckRepairPart(patch, *this, at, "it is skipped")) {
            ++bad;
            continue;
        }
        // Each car's set is checked separately, so a patch that lacks its hole in two sets adds
        // two to bad.
        for (size_t s = 0; s < s_problem.size(); ++s) {
            const C_PatchesProblem* hole = HoleAt(s_problem[s], patch->m_id);
            bad += !CheckRepairList(hole && hole->m_id == patch->m_id, *this,
                                    at + " (m_id " + std::to_string(patch->m_id) +
                                        ") has no hole of that m_id at that index of s_problem[" +
                                        std::to_string(s) + "]; it is skipped for that car");
        }
    }
    return bad;
}

bool C_Patches::f_Fits(const C_PathesMuve* _patch) {
    if (!_patch) return false;
    const S_Problem* set = f_GetProblem();
    const C_PatchesProblem* hole = set ? HoleAt(*set, _patch->m_id) : nullptr;
    return hole && hole->m_id == _patch->m_id;
}

void C_Patches::f_Init() {
    C_Instrument::f_Init();
    for (C_PathesMuve* patch : c_pathesMuve) {
        if (patch) patch->f_Init();
    }
}

eng::Sequence C_Patches::IEActiv() {
    for (C_PathesMuve* patch : c_pathesMuve) {
        // Skipping comes before the wait, so a patch left out leaves no pause in the lay-out.
        if (!f_Fits(patch) || patch->m_work) continue;
        patch->f_Activ(true);
        co_await eng::WaitSeconds{kLayOutGap};
    }
}

eng::Sequence C_Patches::IEDiactiv() {
    for (C_PathesMuve* patch : c_pathesMuve) {
        // Goes to patches that don't fit too; f_Diactiv itself spares those that are in.
        if (patch) patch->f_Diactiv();
    }
    co_await eng::WaitFrame{};
}

void C_Patches::f_CheckProblem() {
    for (C_PathesMuve* patch : c_pathesMuve) {
        if (f_Fits(patch) && !patch->m_work) return;
    }
    f_ReportDone();
}

eng::Vec2 C_Patches::f_GetPosProblem(int _id) {
    const S_Problem* set = f_GetProblem();
    const C_PatchesProblem* hole = set ? HoleAt(*set, _id) : nullptr;
    if (!hole) {
        eng::Log::Error("C_Patches: f_GetPosProblem: ERROR : '" + gameObject().Path() +
                        "' has no hole " + std::to_string(_id) + " for the shown car");
        return {0, -2};
    }
    return hole->transform().position().xy();
}

}  // namespace game

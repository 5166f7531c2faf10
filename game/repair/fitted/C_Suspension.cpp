/*
 * Lays out the suspension parts, takes them back and decides when the tool is finished. f_Ray asks
 * f_Check, which looks at the places through each part's c_target and not through s_problem. A
 * place that no part points at is therefore reported by f_CheckParts but can't hold up the end.
 */
#include "game/repair/fitted/C_Suspension.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_DetailTarget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

namespace {
constexpr float kLayOutGap = 0.1f;
}  // namespace

void C_Suspension::OnCreate() {
    C_Instrument::OnCreate();
    f_CheckParts();
}

int C_Suspension::f_CheckParts() const {
    int bad = 0;
    bad += !CheckRepairPart(!c_detailMuve.empty(), *this, "C_Suspension.c_detailMuve",
                            "no part is laid out");
    for (size_t i = 0; i < c_detailMuve.size(); ++i) {
        bad += !CheckRepairPart(c_detailMuve[i], *this,
                                "C_Suspension.c_detailMuve[" + std::to_string(i) + "]",
                                "it is skipped");
    }
    // Leaves before s_problem[0] is read, which needs at least one set; only that first set is
    // checked.
    if (s_problem.empty()) return bad;
    const std::vector<C_Problem*>& places = s_problem[0].c_problem;
    for (size_t i = 0; i < places.size(); ++i) {
        const bool fitted = std::any_of(
            c_detailMuve.begin(), c_detailMuve.end(),
            [&](const C_DetailMuve* part) { return part && part->c_target == places[i]; });
        bad += !CheckRepairList(fitted, *this,
                                "C_Instrument.s_problem[0][" + std::to_string(i) +
                                    "] is no part's place; it is left out of the tool's end");
    }
    return bad;
}

void C_Suspension::f_Init() {
    C_Instrument::f_Init();
    for (C_DetailMuve* part : c_detailMuve) {
        if (part) part->f_Init();
    }
}

eng::Sequence C_Suspension::IEActiv() {
    for (C_DetailMuve* part : c_detailMuve) {
        if (!part) continue;
        part->f_Activ(true);
        co_await eng::WaitSeconds{kLayOutGap};
    }
}

eng::Sequence C_Suspension::IEDiactiv() {
    for (C_DetailMuve* part : c_detailMuve) {
        // Hidden parts are passed over before the wait, so with 2 of 5 still shown the whole
        // take-back lasts about 0.2 s.
        if (!part || !part->gameObject().activeSelf()) continue;
        part->f_Activ(false);
        co_await eng::WaitSeconds{kLayOutGap};
    }
}

bool C_Suspension::f_Check() {
    return std::all_of(c_detailMuve.begin(), c_detailMuve.end(), [](const C_DetailMuve* part) {
        // A missing part, or one without a target, counts as fixed, since nothing could ever fix
        // it. An empty list also answers true.
        return !part || !part->c_target || part->c_target->m_work;
    });
}

bool C_Suspension::f_Ray() {
    if (f_Check()) {
        if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
        f_ReportDone();
    }
    // The answer is true whether or not the slot was finished, so it can't be used to tell
    // completion.
    return true;
}

}  // namespace game

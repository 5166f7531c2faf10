/*
 * Runs the bolt job in two phases, told apart by comparing m_count with f_BoltCount. While bolts
 * are missing, choosing the tool lays them out; a drop reaches the hole's f_Work, which calls
 * f_AddCount, and the last one brings the wrench. Putting the tool away keeps m_count, so choosing
 * it again resumes in the same phase; only f_Init starts over.
 */
#include "game/repair/fitted/C_Bolts.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/fitted/C_KeyMuve.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

namespace {
constexpr float kAwayTime = 0.5f;

// A bolt without a hole could never be put in, so it is neither laid out nor counted.
bool Usable(const C_BoltsMuve* _bolt) {
    return _bolt && _bolt->c_target;
}
}  // namespace

void C_Bolts::OnCreate() {
    C_Instrument::OnCreate();
    f_CheckParts();
}

// Each failed check adds one: three bolts listed, one of them null, gives 2. Without a wrench it
// stops early, since the list of holes to compare with belongs to the wrench.
int C_Bolts::f_CheckParts() const {
    int bad = 0;
    bad += !CheckRepairList(static_cast<int>(c_boltsMuve.size()) == kBolts, *this,
                            "C_Bolts.c_boltsMuve holds " + std::to_string(c_boltsMuve.size()) +
                                " bolts, not " + std::to_string(kBolts) +
                                "; the wrench comes after those there are");
    for (size_t i = 0; i < c_boltsMuve.size(); ++i) {
        bad += !CheckRepairPart(c_boltsMuve[i], *this,
                                "C_Bolts.c_boltsMuve[" + std::to_string(i) + "]", "it is skipped");
    }
    if (!CheckRepairPart(c_keyMuve, *this, "C_Bolts.c_keyMuve",
                         "no wrench comes and the bolts are never tightened"))
        return bad + 1;
    const std::vector<C_BoltsTarget*>& holes = c_keyMuve->c_boltTarget;
    for (const C_BoltsMuve* bolt : c_boltsMuve) {
        if (!Usable(bolt)) continue;
        bad += !CheckRepairList(
            std::find(holes.begin(), holes.end(), bolt->c_target) != holes.end(), *this,
            "C_KeyMuve.c_boltTarget lacks the hole of " + bolt->gameObject().Path() +
                ": the wrench never tightens it");
    }
    return bad;
}

int C_Bolts::f_BoltCount() const {
    // Counts usable bolts rather than kBolts, so a broken entry can't hold back the wrench: with
    // one of four lacking its hole, the third bolt in brings it.
    return static_cast<int>(std::count_if(c_boltsMuve.begin(), c_boltsMuve.end(), Usable));
}

void C_Bolts::f_Init() {
    C_Instrument::f_Init();
    if (c_keyMuve) c_keyMuve->f_Init();
    // Goes together with the bolts' f_Init, which clears their m_used; resetting one without the
    // other would put the count out of step.
    m_count = 0;
    for (C_BoltsMuve* bolt : c_boltsMuve) {
        if (bolt) bolt->f_Init();
    }
}

C_Instrument* C_Bolts::f_Activ(int _idInstrument) {
    m_idInstrument = _idInstrument;
    f_OffOnCollider(false);
    gameObject().SetActive(true);
    if (m_count < f_BoltCount()) {
        for (C_BoltsMuve* bolt : c_boltsMuve) {
            if (Usable(bolt)) bolt->f_Activ();
        }
    } else if (c_keyMuve) {
        c_keyMuve->f_Activ(true);
    }
    return this;
}

void C_Bolts::f_AddCount() {
    if (++m_count >= f_BoltCount() && c_keyMuve) c_keyMuve->f_Activ(true);
}

void C_Bolts::f_Done() {
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
    f_ReportDone();
}

eng::Sequence C_Bolts::IEDiactiv() {
    if (m_count < f_BoltCount()) {
        for (C_BoltsMuve* bolt : c_boltsMuve) {
            if (bolt) bolt->f_Diactiv();
        }
    } else if (c_keyMuve) {
        c_keyMuve->f_Activ(false);
    }
    // The bolts shrink at speed 3, about 0.33 s, so they are gone before the tool is hidden.
    co_await eng::WaitSeconds{kAwayTime};
    gameObject().SetActive(false);
}

}  // namespace game

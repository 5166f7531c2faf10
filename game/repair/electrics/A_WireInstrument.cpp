/*
 * Keeps the wire ends and joined pictures of a tool's close-up. OnCreate filters the ends once and
 * marks which pairs can be joined; the other methods rely on that and use the ends without further
 * tests. No separate list of joined pairs exists: a pair is joined when its picture is active,
 * which f_JoinPair sets, f_InitWires clears and f_CountJoined reads.
 */
#include "game/repair/electrics/A_WireInstrument.h"

#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/electrics/C_Wire.h"

#include <algorithm>
#include <string>

namespace game {

void A_WireInstrument::OnCreate() {
    C_Instrument::OnCreate();
    std::array<int, kPairs> ends{};
    std::vector<C_Wire*> valid;
    for (size_t i = 0; i < c_wires.size(); ++i) {
        C_Wire* wire = c_wires[i];
        const std::string at = "c_wires[" + std::to_string(i) + "]";
        if (!CheckRepairList(wire != nullptr, *this, at + " is empty; left out")) continue;
        if (!CheckRepairList(wire->m_id >= 0 && wire->m_id < kPairs, *this,
                             at + " '" + wire->gameObject().Path() + "' has pair id " +
                                 std::to_string(wire->m_id) + "; pairs are 0 to " +
                                 std::to_string(kPairs - 1) + ": the end is left out")) {
            // Dropped from the list, this end would get no later f_Init or f_Activ, so it is
            // hidden here.
            wire->gameObject().SetActive(false);
            continue;
        }
        ++ends[static_cast<size_t>(wire->m_id)];
        valid.push_back(wire);
    }
    // From here on the list has no null entry and each m_id is a valid index into the pair arrays.
    c_wires = std::move(valid);
    for (int id = 0; id < kPairs; ++id) {
        const auto k = static_cast<size_t>(id);
        const std::string pair = "pair " + std::to_string(id);
        // The picture is tested first, and a pair that fails there is not tested for its ends.
        m_joinable[k] =
            CheckRepairList(mg_doneWire[k] != nullptr, *this,
                            "mg_doneWire[" + std::to_string(id) + "] is not set: " + pair +
                                " cannot be joined and counts as joined") &&
            CheckRepairList(ends[k] == 2, *this,
                            pair + " has " + std::to_string(ends[k]) +
                                " ends in c_wires; it needs two, and counts as joined");
    }
}

int A_WireInstrument::f_CountJoined() const {
    for (int id = 0; id < kPairs; ++id) {
        const auto k = static_cast<size_t>(id);
        // m_joinable goes first because it also guards the picture pointer against null. With
        // pairs 0 and 2 joined and 1 loose the answer is 1, so only kPairs means finished.
        if (m_joinable[k] && !mg_doneWire[k]->activeSelf()) return id;
    }
    return kPairs;
}

void A_WireInstrument::f_InitWires() {
    c_usedWire = nullptr;
    for (eng::GameObject* done : mg_doneWire) {
        if (done) done->SetActive(false);
    }
    for (C_Wire* wire : c_wires)
        wire->f_Init();
}

void A_WireInstrument::f_ActivWires() {
    for (C_Wire* wire : c_wires)
        wire->f_Activ();
}

bool A_WireInstrument::f_JoinPair(C_Wire& _first, C_Wire& _second) {
    // The same end tapped twice has equal ids, so the address test is what keeps it from pairing
    // with itself.
    if (&_first == &_second || _first.m_id != _second.m_id) return false;
    // Ids were checked at load, and a pair without a picture has no two ends.
    eng::GameObject* done = mg_doneWire[static_cast<size_t>(_first.f_Used())];
    _second.f_Used();
    if (!done) return true;
    // This also records the join for f_CountJoined.
    done->SetActive(true);
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(done->transform().position().xy()); });
    return true;
}

}  // namespace game

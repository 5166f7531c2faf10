#pragma once

#include "engine/core/GameObject.h"
#include "game/repair/base/C_Instrument.h"

#include <array>
#include <vector>

namespace game {

class C_Wire;

// A tool whose close-up has three pairs of loose wire ends to join by
// tapping both ends of a pair (the fixtures, the underbody scanner). Each
// joined pair shows its joined-wire picture; the tools say what a tap leads to.
class A_WireInstrument : public C_Instrument {
public:
    static constexpr int kPairs = 3;

    std::array<eng::GameObject*, kPairs> mg_doneWire{};  // by pair id
    std::vector<C_Wire*> c_wires;                        // two ends per pair
    C_Wire* c_usedWire = nullptr;                        // the first end tapped

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("mg_doneWire", &A_WireInstrument::mg_doneWire)
            .Add("c_wires", &A_WireInstrument::c_wires);
    }

    // A wire end at the end of its tap.
    virtual void f_ClikWire(C_Wire* _wire) = 0;

    // Joined pairs counted from pair 0 up to the first loose one; a pair that
    // cannot be joined (logged at load) counts as joined.
    int f_CountJoined() const;

protected:
    // The wires are checked: an empty entry, or an end whose pair id is not
    // 0 to 2, is logged and left out (such an end is hidden); a pair without
    // two ends or without its picture is logged and counts as joined.
    void OnCreate() override;

    // No end chosen, no pair joined, every end loose and at full size.
    void f_InitWires();
    // Every loose end pops and can be tapped.
    void f_ActivWires();
    // _second is the other end of _first's pair: both go, the pair's picture
    // shows and bursts. Answers false (and does nothing) when they are not a pair.
    bool f_JoinPair(C_Wire& _first, C_Wire& _second);

private:
    std::array<bool, kPairs> m_joinable{};
};

}  // namespace game

#pragma once

#include "game/repair/base/C_Instrument.h"

#include <vector>

namespace game {

class C_BoltsMuve;
class C_KeyMuve;

// The bolts (engine or underbody): chosen, the tool lays out its four bolts
// and the child puts each into its hole; after the fourth the wrench comes,
// and each bolt is turned in with it. When the wrench comes home with every
// bolt tight, the slot is finished.
class C_Bolts : public C_Instrument {
public:
    static constexpr int kBolts = 4;

    std::vector<C_BoltsMuve*> c_boltsMuve;
    C_KeyMuve* c_keyMuve = nullptr;  // the wrench
    int m_count = 0;                 // bolts put in

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("c_boltsMuve", &C_Bolts::c_boltsMuve).Add("c_keyMuve", &C_Bolts::c_keyMuve);
    }

    void f_Init() override;
    // Lays out the bolts not in yet, or brings the wrench once all are in.
    C_Instrument* f_Activ(int _idInstrument) override;
    void f_Down(eng::Vec2) override {}
    void f_Drag(eng::Vec2) override {}
    void f_Up() override {}
    bool f_Ray() override { return false; }
    // A bolt is in; after the last the wrench comes.
    void f_AddCount();
    // The wrench is home with every bolt tight: a burst and the slot finished.
    void f_Done();
    // The bolts shown, or the wrench, taken back; 0.5 s; the tool hidden.
    eng::Sequence IEDiactiv() override;

    // Bolts with a hole: the ones laid out (four in a sound scene).
    int f_BoltCount() const;

    // The load check of its per-part lists: one "RepairScene: " line naming
    // this object for each bad count or entry (the entry is then skipped).
    // Answers the count.
    int f_CheckParts() const;

protected:
    void OnCreate() override;
};

}  // namespace game

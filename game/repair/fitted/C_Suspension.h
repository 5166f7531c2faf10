#pragma once

#include "game/repair/base/C_Instrument.h"

#include <vector>

namespace game {

class C_DetailMuve;

// The suspension: chosen, it lays out its parts beside the car and the child
// fits each into its place underneath; when every place is fixed the slot
// is finished. The tool itself is never carried.
class C_Suspension : public C_Instrument {
public:
    std::vector<C_DetailMuve*> c_detailMuve;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("c_detailMuve", &C_Suspension::c_detailMuve);
    }

    void f_Init() override;
    // The parts laid out one by one, 0.1 s apart.
    eng::Sequence IEActiv() override;
    // The parts still on the tool taken back, 0.1 s apart; the tool stays shown.
    eng::Sequence IEDiactiv() override;
    void f_Down(eng::Vec2) override {}
    void f_Drag(eng::Vec2) override {}
    void f_Up() override {}
    // A part is in: with every place fixed, a burst and the slot finished.
    bool f_Ray() override;
    // Every place that has a part is fixed (a place without one, logged at
    // load, would never be).
    bool f_Check() override;

    // The load check of its per-part lists: one "RepairScene: " line naming
    // this object for each bad count or entry (the entry is then skipped).
    // Answers the count.
    int f_CheckParts() const;

protected:
    void OnCreate() override;
};

}  // namespace game

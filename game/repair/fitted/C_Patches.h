#pragma once

#include "game/repair/base/C_Instrument.h"

#include <vector>

namespace game {

class C_PathesMuve;

// The patches: chosen, the tool lays out its patches beside the car and the
// child carries each onto its hole; when every patch is in, the slot is
// finished. The tool itself is never carried (its collider stays off).
class C_Patches : public C_Instrument {
public:
    std::vector<C_PathesMuve*> c_pathesMuve;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("c_pathesMuve", &C_Patches::c_pathesMuve);
    }

    void f_Init() override;
    // Lays out the patches one by one, 0.1 s apart.
    eng::Sequence IEActiv() override;
    void f_Down(eng::Vec2) override {}
    void f_Drag(eng::Vec2) override {}
    void f_Up() override {}
    bool f_Ray() override { return false; }
    // Takes back the patches that are not in; the tool stays shown.
    eng::Sequence IEDiactiv() override;

    // Every patch that fits the shown car is in: the slot is finished.
    void f_CheckProblem();
    // World x/y of hole _id of the shown car; (0, -2) when it has none (logged).
    eng::Vec2 f_GetPosProblem(int _id);
    // The patch fits a hole of the shown car's set (the hole at index m_id
    // with that m_id); the others are skipped.
    bool f_Fits(const C_PathesMuve* _patch);

    // The load check of its per-part lists: one "RepairScene: " line naming
    // this object for each bad count or entry (the entry is then skipped).
    // Answers the count.
    int f_CheckParts() const;

protected:
    void OnCreate() override;
};

}  // namespace game

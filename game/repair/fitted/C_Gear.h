#pragma once

#include "game/repair/base/C_Instrument.h"

namespace game {

class C_GearProblem;

// The gearbox tool: chosen, the screen fades into the gearbox's close-up,
// where the child puts each loose gear on its axle; after the fourth the slot
// is finished, and the fade back shuts the close-up with the engine repaired.
// Left unfinished, the fade shuts it still smoking. The tool is never carried.
class C_Gear : public C_Instrument {
public:
    C_GearProblem* c_gearProblem = nullptr;  // the gearbox
    int m_count = 0;                         // gears put in

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("c_gearProblem", &C_Gear::c_gearProblem);
    }

    void f_Init() override;
    // Until every gear is in, the gearbox shows (smoking) or not.
    void f_ActivProblem(bool _activ) override;
    // The fade into the close-up.
    C_Instrument* f_Activ(int _idInstrument) override;
    void f_Down(eng::Vec2) override {}
    void f_Drag(eng::Vec2) override {}
    void f_Up() override {}
    // A gear is in; after the last the sound stops, a burst, the slot finished.
    bool f_Ray() override;
    // The fade back; at black the close-up shuts.
    eng::Sequence IEDiactiv() override;

    // At black after f_Activ: the close-up opens, unless the tool was put
    // away during the fade.
    void f_StartWork();
    // At black after IEDiactiv: shut smoking, or repaired with every gear in.
    void f_DoneWork();
    // The gears to put in (four in a sound scene).
    int f_GearCount() const;

protected:
    void OnCreate() override;
};

}  // namespace game

#pragma once

#include "game/repair/base/C_Instrument.h"

namespace game {

// A tool whose own behaviour is not built yet: it works the stand-in fault
// under its working point while it is dragged, like a tool held over a fault.
// Each is replaced by its real tool class; the list is in docs/game-repair.md.
class C_StandInInstrument : public C_Instrument {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
    }

    void f_Drag(eng::Vec2 _pos) override;
    // Over a stand-in fault: help off, one frame of work; answers whether one was found.
    bool f_Ray() override;
};

}  // namespace game

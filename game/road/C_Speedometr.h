#pragma once

#include "game/road/C_PreborWork.h"

namespace game {

// The speedometer: its needle shows the motor speed, 0 at rest, -90 degrees
// at cruising speed, about -152 at top speed.
class C_Speedometr : public C_PreborWork {
public:
    static void Fields(eng::FieldSet<C_Speedometr>& f) { C_PreborWork::Fields(f); }

    void f_Work() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

namespace game {

// One screen of the game. The game manager resets every level at every
// switch, activates the new one and waits for the old one's leave sequence.
class A_Level : public eng::Behaviour {
public:
    // Back to idle. The base hides the level; overrides reset their parts and
    // call the base.
    virtual void f_Init();
    // Shows the level, sets its car and music, starts IEActivLevel; answers itself.
    virtual A_Level* f_ActivLevel() = 0;
    // Entry animation; opens the input gate at its end.
    virtual eng::Sequence IEActivLevel() = 0;
    // Leave animation; the switch fades out when it has ended.
    virtual eng::Sequence IEDiactivLevel() = 0;
    // A tool of the level is finished (true) or left with the back button (false).
    virtual void f_ReturnInstrument(bool /*_done*/) {}
};

}  // namespace game

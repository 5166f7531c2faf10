#pragma once

#include "game/core/C_Touch.h"

namespace game {

// A car of the catalogue. Stand-in until the car game is built: it pops in,
// and a touch in the menu starts the garage level.
class C_Car : public C_Touch {
public:
    static void Fields(eng::FieldSet<C_Car>& f) { C_Touch::Fields(f); }

    void f_Init() override;
    // Shows the car; _choise makes it touchable once it has popped in.
    C_Car* f_ActivCarChoise(bool _choise, bool _remont);
    void f_Down(eng::Vec2 _clik) override;

private:
    eng::Sequence IEActiv(bool _choise);
    eng::Sequence IEChoiseCar();
};

}  // namespace game

#pragma once

#include "game/core/C_Touch.h"
#include "game/core/E_Button.h"

namespace game {

// A game button: pops in and shrinks away, and on a press plays its press
// animation and then hands its action to the game UI.
class C_Button : public C_Touch {
public:
    E_Button e_enum = E_Button::next;  // the action; next does nothing

    static void Fields(eng::FieldSet<C_Button>& f);

    // Hidden at once, no animation.
    void f_Init() override;
    // Animated in or out; nothing when already in that state.
    void f_Activ(bool _activ);
    void f_Down(eng::Vec2 _clik) override;

private:
    eng::Sequence IEActiv(bool _activ);
    eng::Sequence IEClik();
    void f_SetScale(float scale);
};

}  // namespace game

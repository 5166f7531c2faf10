#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/C_Touch.h"

namespace game {

class C_Panel;

// One choice of a decor panel: a rim design, a palette colour or an ornament.
// It pops in when its panel opens; a press chooses it.
class C_ButtonPanel : public C_Touch {
public:
    C_Panel* c_panel = nullptr;  // the panel above it when not set
    int m_id = 0;                // the choice: rim design, colour or ornament index

    static void Fields(eng::FieldSet<C_ButtonPanel>& f);

    // Hidden: scale 0.
    void f_Init() override;
    // Pops in; pickable at the end.
    void f_Activ();
    void f_Down(eng::Vec2 _clik) override;

protected:
    void OnCreate() override;
    // Out of the panel's window the button cannot be picked: hidden by the
    // mask, it must not take the taps meant for the arrows beside it.
    void Update() override;

private:
    eng::Sequence IEActiv();
    eng::Sequence IEClik();
    void f_SetScale(float _scale);
    // Pickable when popped in and not pressed, and inside the window.
    void f_SetPickable(bool _pickable);
    bool f_InWindow() const;

    bool m_pickable = false;
};

}  // namespace game

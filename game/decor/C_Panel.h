#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"
#include "game/decor/E_Decor.h"

#include <array>
#include <vector>

namespace eng {
class SpriteRenderer;
}

namespace game {

class C_ArrowPanel;
class C_ButtonPanel;

// A decor tool's choice panel: a background that grows open, a masked strip
// of choice buttons that scrolls by stops, two scroll arrows and a marker
// framing the current choice.
class C_Panel : public eng::Behaviour {
public:
    E_Decor e_enum = E_Decor::disk;
    std::array<C_ArrowPanel*, 2> c_arrowPanel{};
    std::vector<C_ButtonPanel*> c_buttonPanel;  // in scroll order
    eng::Transform* mt_muve = nullptr;          // the scrolling content
    eng::Transform* mt_choise = nullptr;        // the marker
    eng::SpriteRenderer* ms_panel = nullptr;    // the background (sliced)
    eng::Vec2 m_sizePanel{0.5f, 1.5f};          // background height closed (x), open (y)
    eng::Transform* mt_maska = nullptr;         // the mask; y scale 0.3 closed, 1 open
    std::vector<float> m_scrollPos;             // content local y per scroll stop
    // Where the marker sits under the chosen button (fits the marker's art).
    eng::Vec3 m_choisePos{0.07f, -0.06f, -0.05f};
    int m_idScrollPos = 0;
    eng::Curve ac_muve;

    static void Fields(eng::FieldSet<C_Panel>& f);

    // Closed and hidden, scrolled to the first stop.
    void f_Init();
    void f_Activ(bool _activ);
    // Scrolls by _direction stops, kept within the first and the last.
    void f_Muve(int _direction);
    // A choice was pressed (or is re-applied): _idButton is the choice's m_id.
    void f_ClikButton(int _idButton);
    // Puts the marker on the button of choice _idButton; hides it when none is.
    void f_SetChoise(int _idButton);
    // Whether a world point is inside the mask's window (true without a mask).
    bool f_InWindow(eng::Vec2 _world) const;

private:
    eng::Sequence IEActiv(bool _activ);
    eng::Sequence IEMuve();
    void f_SetOpen(float _height, float _mask);
};

}  // namespace game

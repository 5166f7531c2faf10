#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/C_Touch.h"

#include <array>
#include <memory>

namespace game {

class C_Rengen;

// A lamp of the salon scanner's panel: a tap switches it on or off, its
// three wires take the colour of its state, and it tells its scanner.
class C_LampRengen : public C_Touch {
public:
    C_Rengen* c_rengen = nullptr;
    eng::SpriteRenderer* ms_spriteRender = nullptr;
    std::array<std::shared_ptr<eng::Sprite>, 2> ms_sprite;  // [0] off, [1] on
    std::array<eng::SpriteRenderer*, 3> ms_whire{};         // the lamp's wires
    std::array<eng::Color, 2> mc_color;                     // the wires off, on
    bool m_on = false;

    static void Fields(eng::FieldSet<C_LampRengen>& f);

    // Drawn anew: off three times in four, else on.
    void f_Init() override;
    void f_Down(eng::Vec2 _clik) override;
    // Switched over, the scanner told: on counts +1, off -1.
    void f_SetButton();
    // 1 when on; when off, the help hand points here and 0.
    int f_GetWork();
    void f_SetOn(bool _on);

protected:
    void OnCreate() override;
};

}  // namespace game

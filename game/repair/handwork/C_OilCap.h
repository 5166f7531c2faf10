#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/C_Touch.h"

namespace game {

class C_Oil;
class C_OilProblem;

// The oil can's cap: it comes after the engine is full, in place of the can,
// and is carried back onto the open opening to finish the repair. Dropped
// elsewhere it flies home.
class C_OilCap : public C_Touch {
public:
    static constexpr float kAboveFinger = 0.1f;  // the cap is held this far above the finger

    C_Oil* c_oil = nullptr;
    C_OilProblem* c_target = nullptr;  // the filler
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Touch::Fields(f);
        f.Add("c_oil", &C_OilCap::c_oil)
            .Add("c_target", &C_OilCap::c_target)
            .Add("ms_spriteRenderer", &C_OilCap::ms_spriteRenderer);
    }

    using C_Touch::f_Init;
    // In the oil's colour, hidden.
    void f_Init(eng::Color _color);
    // Pops in at the rest place half a second later.
    void f_Activ();
    void f_Down(eng::Vec2 _clik) override;
    // Held a little above the finger.
    void f_Drag(eng::Vec2 _pos) override;
    // On the filler: capped, reported; elsewhere it flies home.
    void f_Up() override;
    // Shown: whatever it is doing stops, it shrinks away at the rest place and hides.
    void f_Diactiv();

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActiv();
    eng::Sequence IEReturn();
    eng::Sequence IEDiactiv();
    void f_StopAll();
};

}  // namespace game

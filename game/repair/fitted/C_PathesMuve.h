#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/fitted/A_FittedPart.h"

namespace game {

class C_Patches;
class C_PatchesProblem;

// A patch of the garage body: carried onto the hole of its own m_id it flies
// onto it and covers it; dropped anywhere else it flies back with a bounce.
class C_PathesMuve : public A_FittedPart {
public:
    C_Patches* c_patches = nullptr;
    eng::SpriteRenderer* ms_spriteRender = nullptr;  // tinted with the car's colour
    int m_id = 0;                                    // the hole it fits
    eng::GameObject* mg_target = nullptr;            // the hole it was dropped on
    bool m_work = false;                             // put in

    // Held in front of the car; it is tested this far above its pivot, where
    // its art is, so the finger does not hide it.
    static constexpr float kHeldZ = -5;
    static constexpr float kAbove = 0.1f;
    static constexpr float kHelpRadius = 0.11f;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FittedPart::Fields(f);
        f.Add("c_patches", &C_PathesMuve::c_patches)
            .Add("ms_spriteRender", &C_PathesMuve::ms_spriteRender)
            .Add("m_id", &C_PathesMuve::m_id);
    }

    // Hidden, not put in.
    void f_Init() override;
    // Laid out at home in the car's colour (unless put in).
    void f_Activ(bool _activ);
    // Help hand at its own hole; the car is afraid.
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Taken back unless put in. A patch still flying onto its hole is not in
    // yet: it stops, the hole stays open and the patch is taken back too.
    void f_Diactiv();

private:
    // Its own hole under its tested point, or null.
    C_PatchesProblem* f_Drop();
    eng::Sequence IEWork(C_PatchesProblem* _hole);

    bool m_flying = false;  // on its way onto the hole
};

}  // namespace game

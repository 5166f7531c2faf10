#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/A_FadeProblem.h"

namespace game {

// A fault whose picture fades while a tool works it (a dent, dirt, damaged
// paint): its alpha drops by the speed and it is gone at m_done.
class A_AlphaProblem : public A_FadeProblem {
public:
    eng::SpriteRenderer* ms_spriteRender = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FadeProblem::Fields(f);
        f.Add("ms_spriteRender", &A_AlphaProblem::ms_spriteRender);
    }

    // Unfixed, hidden, fully opaque.
    void f_Init() override;
    float f_Alpha() const;

protected:
    explicit A_AlphaProblem(float _speed) : A_FadeProblem(_speed, 0.2f) {}

    // Without a picture it is logged and the fault still fades in time.
    void OnCreate() override;
    bool f_Advance(float _amount) override;

private:
    float m_alpha = 1;  // kept here too, so a fault without a picture still ends
};

}  // namespace game

#pragma once

#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

namespace game {

// A suspension place under the car. Its sprite is both the fitted part and,
// blinking, the ghost shown while the part is carried; its box is on only
// then, so the part can be dropped on nothing else.
class C_DetailTarget : public C_Problem {
public:
    eng::SpriteRenderer* ms_spriteRender = nullptr;
    eng::BoxCollider* mc_collider = nullptr;  // tagged "Problem"; its object's box when not set

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("ms_spriteRender", &C_DetailTarget::ms_spriteRender)
            .Add("mc_collider", &C_DetailTarget::mc_collider);
    }

    // Unfixed but drawn whole: the car looks sound while the suspension is
    // not on the bar.
    void f_Init() override;
    // Unless fixed: shown or hidden, the part unseen (missing).
    void f_ActivProblem(bool _activ) override;
    // While the part is carried: the ghost blinks and the box is on.
    void f_ActivTarget(bool _activ);
    // The part is in: drawn whole, a burst.
    bool f_Work() override;

protected:
    void OnCreate() override;

private:
    void f_SetAlpha(float _alpha);
    void f_Collider(bool _activ);
};

}  // namespace game

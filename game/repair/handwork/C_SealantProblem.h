#pragma once

#include "engine/core/Sequence.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

namespace game {

// A crack in the salon's trim: it fills with sealant while the gun rests on
// it (about 3.3 s), then crack and filling fade away together over 2 s.
class C_SealantProblem : public C_Problem {
public:
    eng::BoxCollider* mc_collider = nullptr;           // its object's box when not set
    eng::SpriteRenderer* ms_sealantPiece = nullptr;    // the filling
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;  // the crack

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("mc_collider", &C_SealantProblem::mc_collider)
            .Add("ms_sealantPiece", &C_SealantProblem::ms_sealantPiece)
            .Add("ms_spriteRenderer", &C_SealantProblem::ms_spriteRenderer);
    }

    // Unfixed, hidden, the crack whole and no filling.
    void f_Init() override;
    // While unfixed, shown and found (true) or hidden.
    void f_ActivProblem(bool _activ) override;
    // A frame of filling. True on the frame the crack is full (it then fades
    // away), false before; a fixed crack takes no more work.
    bool f_Work() override;

protected:
    void OnCreate() override;

private:
    eng::Sequence IEWork();
    void f_SetAlpha(eng::SpriteRenderer* _renderer, float _alpha);

    float m_fill =
        0;  // the filling's alpha; kept here too, so a crack without its sprite still fills
};

}  // namespace game

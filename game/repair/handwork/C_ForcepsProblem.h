#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/LookRandom.h"

#include <memory>
#include <vector>

namespace game {

class C_Forceps;

// A piece of mud on the car, picked off by the forceps and dropped into the
// trash can: it rises over the can, falls in and is gone. Its picture is
// drawn anew from the mud sprites at every level switch.
class C_ForcepsProblem : public C_Problem {
public:
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> ms_mudSprite;
    eng::BoxCollider* mc_coliider = nullptr;  // its object's box when not set
    eng::Transform* mt_trans = nullptr;       // its own transform when not set
    // Its place in the scene: the parent and local position the scene gives it.
    eng::Transform* mt_startParent = nullptr;
    eng::Vec3 m_startPos;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("ms_spriteRenderer", &C_ForcepsProblem::ms_spriteRenderer)
            .Add("ms_mudSprite", &C_ForcepsProblem::ms_mudSprite)
            .Add("mc_coliider", &C_ForcepsProblem::mc_coliider);
    }

    // Unfixed, hidden, back on its place with a new picture.
    void f_Init() override;
    void f_ActivProblem(bool _activ) override;
    // Always true: a piece is taken whole.
    bool f_Work() override;

    // Taken: held in the jaws of _parent at _pos (its local x/y there).
    C_ForcepsProblem* f_MuveForseps(eng::Transform* _parent, eng::Vec2 _pos);
    // Dropped into the can _parent: flies in, then reports to _forceps.
    void f_TrachWork(eng::Transform* _parent, C_Forceps* _forceps);
    // On its way into the can.
    bool f_InCan() const { return m_inCan; }
    // A piece still flying when the can goes lands at once, without a report.
    void f_Land();

protected:
    void OnCreate() override;

private:
    eng::Sequence IEMuve(C_Forceps* _forceps);

    bool m_inCan = false;
    LookRandom m_look;
};

}  // namespace game

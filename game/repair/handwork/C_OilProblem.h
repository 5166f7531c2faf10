#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/LookRandom.h"

#include <array>

namespace eng {
class GameObject;
}

namespace game {

// The engine's oil filler: two openings with a cap on each. The first time
// the oil can is on the bar one cap comes off; the can poured over that
// opening fills the engine while the gauge beside it shows the level, and the
// repair is done once the can's cap is put back on.
class C_OilProblem : public C_Problem {
public:
    static constexpr int kCaps = 2;

    eng::BoxCollider* mc_collider =
        nullptr;                             // over the open opening; its object's box when not set
    eng::Transform* mt_oilSensor = nullptr;  // the oil gauge
    eng::Transform* mt_arrow = nullptr;      // its needle
    std::array<eng::GameObject*, kCaps> mg_cap{};                 // the caps on the openings
    std::array<eng::SpriteRenderer*, kCaps> ms_spriteRenderer{};  // tinted with the oil
    eng::Curve ac_rotate;  // the needle's turn value over the filling
    int m_random = 0;      // the opening used
    float m_time = 0;      // filling, 0 to past 1
    bool m_oil = false;    // filled

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("mc_collider", &C_OilProblem::mc_collider)
            .Add("mt_oilSensor", &C_OilProblem::mt_oilSensor)
            .Add("mt_arrow", &C_OilProblem::mt_arrow)
            .Add("mg_cap", &C_OilProblem::mg_cap)
            .Add("ms_spriteRenderer", &C_OilProblem::ms_spriteRenderer);
    }

    // Unfixed, collider off; the filler stays in sight, it is part of the engine.
    void f_Init() override;
    // While unfixed the collider follows _activ.
    void f_ActivProblem(bool _activ) override;
    // A frame of pouring: the needle moves on; past 1 the engine is full, the
    // gauge goes and the answer is false. True while it fills.
    bool f_Work() override;

    // Both caps on, empty, a new opening drawn, the caps in the oil's colour.
    void f_SetWorkCap(eng::Color _color);
    // The drawn opening is uncapped, unless the engine is already full.
    void f_InitCapWork();
    // The can or cap is held (true) or let go: the help hand at the open
    // opening, the collider, and unless full the gauge popping up or away.
    void f_ActivSensor(bool _activ);
    // World x/y of the open opening.
    eng::Vec2 f_PosCap() const;
    // The cap is back on: the repair is done.
    void f_CapWork();

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActivSensor(bool _activ);
    void f_SetCollider(bool _activ);
    void f_SetArrow(float _v);
    bool f_HasCaps() const;
    LookRandom m_look;
};

}  // namespace game

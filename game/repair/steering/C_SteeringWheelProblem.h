#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

#include <memory>

namespace game {

// The dashboard place of a salon interior's steering wheel: intact while the
// steering wheel is not on the bar, empty when it is, a blinking ghost while
// the wheel is carried, then mounted; held over it, the key pops up the
// instrument panel and moves its needle until the car is fixed.
class C_SteeringWheelProblem : public C_Problem {
public:
    eng::BoxCollider* mc_collider = nullptr;  // its object's box when not set
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;
    eng::Transform* mt_scalePanel = nullptr;  // the instrument panel
    eng::Transform* mt_arrow = nullptr;       // the panel's needle
    eng::Curve ac_rotateArrow;                // the needle's turn value over the key's progress
    float m_step = 0;                         // the key's progress, 0 to past 1
    bool m_steerring = false;                 // a wheel is mounted here

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("mc_collider", &C_SteeringWheelProblem::mc_collider)
            .Add("ms_spriteRenderer", &C_SteeringWheelProblem::ms_spriteRenderer)
            .Add("mt_scalePanel", &C_SteeringWheelProblem::mt_scalePanel)
            .Add("mt_arrow", &C_SteeringWheelProblem::mt_arrow)
            .Add("ac_rotateArrow", &C_SteeringWheelProblem::ac_rotateArrow);
    }

    // Unfixed, hidden, no wheel, no panel, collider off.
    void f_Init() override;
    // Unfixed: progress and mount dropped, panel and ghost gone, shown or hidden.
    void f_ActivProblem(bool _activ) override;
    // A frame of the key's work on a mounted wheel: the needle moves; past 1
    // the place is fixed and answers true once. False otherwise.
    bool f_Work() override;

    // Intact: the interior's wheel in place, no panel, nothing to find.
    void f_SetNotWork(std::shared_ptr<eng::Sprite> _sprite);
    // Wheel stage (_steertingActiv false): the collider and the blinking
    // ghost of _sprite follow _activ. Key stage: the collider and the panel do.
    void f_SetTarget(std::shared_ptr<eng::Sprite> _sprite, bool _activ, bool _steertingActiv);
    // The wheel mounted: drawn whole, the ghost stopped.
    void f_SetSteering(std::shared_ptr<eng::Sprite> _sprite);

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActivPanel(bool _activ);
    void f_SetCollider(bool _activ);
    void f_SetPanel(float _scale);
    void f_SetSprite(std::shared_ptr<eng::Sprite> _sprite, float _alpha);
    void f_StopAll();
    // No progress, no mount, no panel, the needle at its start.
    void f_Restart();
};

}  // namespace game

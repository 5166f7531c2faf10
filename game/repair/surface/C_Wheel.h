#pragma once

#include "engine/picking/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// A tyre of the shown car that the pump inflates. Sound it is hidden and the
// car's own wheel shows; made flat, it takes that wheel's place with the flat
// tyre, and each pump stroke shows the next tyre sprite until the last, full,
// one. It is a fault only while flat.
class C_Wheel : public C_Problem {
public:
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;
    // Flat first, full last (at least four).
    std::vector<std::shared_ptr<eng::Sprite>> ms_wheelSprite;
    eng::BoxCollider* mc_collider = nullptr;  // its object's box when not set
    // The car's own wheel this tyre stands for, as a path under the shown car.
    std::string m_carWheel;
    int m_count = 0;  // strokes so far

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("ms_spriteRenderer", &C_Wheel::ms_spriteRenderer)
            .Add("ms_wheelSprite", &C_Wheel::ms_wheelSprite)
            .Add("mc_collider", &C_Wheel::mc_collider)
            .Add("m_carWheel", &C_Wheel::m_carWheel);
    }

    // Sound: full tyre, collider off, hidden, the car's wheel shown again.
    void f_Init() override;
    // True makes the tyre flat from zero strokes; false only takes the collider away.
    void f_ActivProblem(bool _activ) override;
    // A pump is on the wheel: answers true and changes nothing.
    bool f_Work() override;
    // The pump is planted on it: a burst at the wheel; answers the wheel.
    C_Wheel* f_StartWork();
    // One pump stroke; true when the tyre is full (and sound again).
    bool f_SetWork();

protected:
    void OnCreate() override;

private:
    void f_SetSprite(size_t _id);
    // Hides the car's own wheel while this tyre is shown in its place.
    void f_HideCarWheel();

    eng::GameObject* m_hiddenWheel = nullptr;  // the car's wheel hidden by this tyre
    bool m_reportedNoWheel = false;
};

}  // namespace game

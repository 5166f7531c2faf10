#pragma once

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/cars/E_Animation.h"
#include "game/core/C_Touch.h"

#include <array>
#include <memory>

namespace eng {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class C_Physics;

// A car of the catalogue: its layers, rims, face and shadow, shown in the
// menu (touchable), in the levels (not touchable) and on the road. mt_trans
// is the car's root, scaled and moved by its pop-in.
class C_Car : public C_Touch {
public:
    C_Physics* c_phisics = nullptr;  // the road rig; none for a car that cannot drive
    eng::GameObject* mg_shadow = nullptr;
    eng::Animator* ma_anim = nullptr;  // the face
    // [0] while shown, [1] after a reset.
    std::array<std::shared_ptr<eng::AnimatorController>, 2> ma_contoller;
    eng::Transform* mt_car = nullptr;                // the body, moved by the touch reaction
    eng::SpriteRenderer* ms_carColor = nullptr;      // tinted with mc_startColor
    eng::SpriteRenderer* ms_carColorWork = nullptr;  // the layer the child paints on
    std::array<eng::SpriteRenderer*, 2> ms_disk{};   // front and rear rims
    eng::Vec3 m_startColliderSize;
    eng::Vec2 m_startColliderPos;
    eng::Color mc_startColor = eng::Color::White();

    static void Fields(eng::FieldSet<C_Car>& f);

    // Hidden, reset face, and the touch collider back if the road took it.
    void f_Init() override;
    // Shows the car with its pop-in; _choise makes it touchable at the end,
    // _remont (outside the menu) gives it the sad face.
    C_Car* f_ActivCarChoise(bool _choise, bool _remont);
    // A touch in the menu: the car jiggles, then the garage starts if it is open.
    void f_Down(eng::Vec2 _clik) override;
    // Both rims get the controller's chosen rim design.
    void f_ChoiseDisk();
    // Shows the paintable layer and answers its sprite: the car's own copy of
    // the layer's art, made on first use, so paint never reaches the art that
    // the colour layer shares.
    std::shared_ptr<eng::Sprite> f_GetSpriteCar();
    // The paintable layer's art as loaded, before any paint.
    std::shared_ptr<eng::Sprite> f_GetSpriteCarArt() const;
    // Fires the face trigger; nothing while the car is hidden.
    void f_SetAnimation(E_Animation _enum);
    // Small, without its touch collider and shadow, on the road rig.
    void f_ActivRoad();

private:
    eng::Sequence IEActiv(bool _choise);
    eng::Sequence IEChoiseCar();
    eng::Sequence IEReactCar();
    void f_SetController(size_t _id);
    void f_SetBodyHeight(float _y);

    std::shared_ptr<eng::Sprite> ms_carColorWorkArt;  // set with the car's own copy
};

}  // namespace game

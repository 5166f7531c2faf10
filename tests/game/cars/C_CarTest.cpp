/*
 * Opens the menu of a real game scene and checks how the cars in it look: animator controller,
 * face state, paint layer and colour. Each test builds its own GameScene and reaches the cars
 * through the static C_CarController::mc_this once the menu is open. A face is requested first,
 * and one engine step passes before the state name is read.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

namespace {

using game::C_Car;
using game::E_Animation;
using testing_support::GameScene;

constexpr double kDt = 1.0 / 16;

TEST(C_CarFace, ShownWithTheFaceItsPlaceAsksFor) {
    struct Case {
        bool choise, remont;
        const char* face;
    };
    const Case cases[] = {
        {true, false, "Idle"},   // the menu
        {false, true, "Sad"},    // the garage
        {false, false, "Idle"},  // the decor level
        {true, true, "Idle"},    // sad only outside the menu
    };
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    C_Car& car = *game::C_CarController::mc_this->c_car[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Puts the car back on controller 1 for each row; without it the later rows would start on
        // controller 0, left there by the row before, and the change would go untested.
        car.f_Init();
        EXPECT_EQ(car.ma_anim->controller, car.ma_contoller[1]);
        car.f_ActivCarChoise(c.choise, c.remont);
        g.e.Step(kDt);
        EXPECT_EQ(car.ma_anim->controller, car.ma_contoller[0]);
        EXPECT_EQ(car.ma_anim->stateName(), c.face);
        // The paint layer is hidden and the colour is the factory one.
        EXPECT_FALSE(car.ms_carColorWork->enabled());
        EXPECT_EQ(car.ms_carColor->color, car.mc_startColor);
    }
}

TEST(C_CarFace, EveryTriggerHasItsState) {
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    C_Car& car = *game::C_CarController::mc_this->c_usedCar;
    for (E_Animation face : {E_Animation::Happy, E_Animation::Fear, E_Animation::EyesClosed,
                             E_Animation::Sad, E_Animation::Idle}) {
        car.f_SetAnimation(face);
        g.e.Step(kDt);
        EXPECT_EQ(car.ma_anim->stateName(), game::E_AnimationName(face));
    }
}

TEST(C_CarPaint, TheSpriteCarShowsThePaintableLayer) {
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    auto& cars = *game::C_CarController::mc_this;
    C_Car& car = *cars.c_usedCar;
    // In the open menu the controller hands out the sprite of ms_carColorWork, the layer that
    // f_ActivCarChoise hides in the face test.
    EXPECT_EQ(cars.f_GetCarSprite(), car.ms_carColorWork->sprite);
    EXPECT_TRUE(car.ms_carColorWork->enabled());
    EXPECT_EQ(cars.f_GetCarColor(), car.mc_startColor);
}

}  // namespace

/*
 * Runs the car scene check on two catalogues: the game's own, which must give no message, and a
 * small broken one written as JSON. For the broken one the errors are expected right after
 * Instantiate, before f_Init. The controller is then used as the menu would use it, to show that
 * the faults do not stop the valid cars from working.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/cars/CarSceneCheck.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

TEST(CarSceneCheck, TheGameSceneIsClean) {
    eng::LogCapture log;
    testing_support::GameScene g;
    g.LoadAndOpenMenu();
    EXPECT_EQ(log.Count("CarScene: "), 0);
    // The log covers the check made during the load; this direct call also covers the returned
    // number, which must be 0.
    EXPECT_EQ(game::CheckCarScene(*game::C_CarController::mc_this), 0);
}

// Two cars with no parts, a gap, one price, no rims, no buy panel.
constexpr const char* kBroken = R"({
  "name": "Cars",
  "components": [{ "type": "C_CarController", "fields": {
      "c_car": ["@A", null, "@B"], "m_carPrice": [0, -5] } }],
  "children": [
    { "name": "A", "active": false, "components": [{ "type": "C_Car", "fields": {
        "m_startColliderSize": [0.5, 0.3, 0.2] } }] },
    { "name": "B", "active": false, "components": [{ "type": "C_Car" }] }
  ]
})";

TEST(CarSceneCheck, ABrokenCatalogueIsLoggedAndWhatIsValidStillWorks) {
    eng::LogCapture log;
    TestEngine e;
    // The JSON names its components by type, so they must be registered before Instantiate builds
    // them.
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("resources/Cars.json", kBroken);
    eng::GameObject* root = e->Instantiate("Cars");
    ASSERT_NE(root, nullptr);
    for (const char* line : {
             "CarScene: C_CarController.c_car[1] is empty; the menu skips it",
             "CarScene: C_CarController.m_carPrice holds 2 prices for 3 cars",
             "CarScene: C_CarController.m_carPrice[1] = -5 is below 0",
             "CarScene: C_CarController.ms_disk is empty",
             "CarScene: C_CarController.c_bayCar is not set",
             "CarScene: 'Cars/A' C_Car.ma_anim is not set",
             "CarScene: 'Cars/B' C_Car.m_startColliderSize has no area",
         }) {
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, line)) << line;
    }
    // Car A has a size of 0.5 by 0.3 and passes; only B, which sets none, may be reported.
    EXPECT_EQ(log.Count("m_startColliderSize"), 1);

    auto& cars = *root->GetComponent<game::C_CarController>();
    cars.f_Init();
    cars.f_ChoiseCar(1);  // over the gap
    EXPECT_EQ(cars.m_idCar, 2);
    EXPECT_TRUE(cars.c_usedCar->gameObject().activeSelf());
    EXPECT_FALSE(cars.f_GetOpenCar());
    cars.f_BayCar();  // no price: nothing bought
    EXPECT_FALSE(cars.f_GetOpenCar());
    // Backwards from 2 the empty slot 1 is passed over as well, which ends at 0.
    cars.f_ChoiseCar(-1);
    EXPECT_EQ(cars.m_idCar, 0);
    e.Step();
}

}  // namespace

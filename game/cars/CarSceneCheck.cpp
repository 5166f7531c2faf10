/*
 * Walks the car catalogue once and reports gaps through one SceneChecker, whose count is the
 * answer. CheckCarScene goes through cars, prices, rims, the particle and the buy panel, and hands
 * each filled car slot to CheckCar for its parts. Nothing in the scene is changed, and a gap does
 * not end the walk.
 */
#include "game/cars/CarSceneCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/SceneChecker.h"

#include <string>

namespace game {
namespace {

void CheckCar(const C_Car& car, const std::string& where, SceneChecker& check) {
    check.Set(where + ".mg_shadow", car.mg_shadow);
    check.Set(where + ".ma_anim", car.ma_anim);
    check.Set(where + ".ma_contoller[0]", car.ma_contoller[0].get());
    check.Set(where + ".ma_contoller[1]", car.ma_contoller[1].get());
    check.Set(where + ".mt_car", car.mt_car);
    check.Set(where + ".ms_carColor", car.ms_carColor);
    check.Set(where + ".ms_carColorWork", car.ms_carColorWork);
    check.Set(where + ".ms_disk[0]", car.ms_disk[0]);
    check.Set(where + ".ms_disk[1]", car.ms_disk[1]);
    // One side at 0 or below is enough: 2 by 0 has no area and is reported.
    if (car.m_startColliderSize.x <= 0 || car.m_startColliderSize.y <= 0) {
        check.Problem(where + ".m_startColliderSize has no area: the car cannot be touched");
    }
}

}  // namespace

int CheckCarScene(const C_CarController& controller) {
    SceneChecker check("CarScene: ");
    const auto& cars = controller.c_car;
    if (cars.empty()) check.Problem("C_CarController.c_car is empty: the menu has no car");
    for (size_t i = 0; i < cars.size(); ++i) {
        std::string where = "C_CarController.c_car[" + std::to_string(i) + "]";
        if (!cars[i]) {
            check.Problem(where + " is empty; the menu skips it");
            // An empty slot has no object to take a path from, so it is named by its index and its
            // parts are not looked at.
            continue;
        }
        CheckCar(*cars[i], "'" + cars[i]->gameObject().Path() + "' C_Car", check);
    }
    const auto& prices = controller.m_carPrice;
    // Prices and cars are matched by index, so a difference either way is one problem: 5 prices
    // for 7 cars leave cars 5 and 6 without one.
    if (prices.size() != cars.size()) {
        check.Problem("C_CarController.m_carPrice holds " + std::to_string(prices.size()) +
                      " prices for " + std::to_string(cars.size()) +
                      " cars; a locked car without a price cannot be bought");
    }
    for (size_t i = 0; i < prices.size(); ++i) {
        // A price of 0 passes; only values below it are reported.
        if (prices[i] < 0) {
            check.Problem("C_CarController.m_carPrice[" + std::to_string(i) +
                          "] = " + std::to_string(prices[i]) + " is below 0");
        }
    }
    if (controller.ms_disk.empty()) {
        check.Problem("C_CarController.ms_disk is empty: the cars keep their own rims");
    }
    // With an empty list this loop does nothing, so the message above is the only one about rims.
    for (size_t i = 0; i < controller.ms_disk.size(); ++i) {
        check.Set("C_CarController.ms_disk[" + std::to_string(i) + "]",
                  controller.ms_disk[i].get());
    }
    check.Set("C_CarController.mg_particle", controller.mg_particle);
    if (const C_BuyCar* panel = controller.c_bayCar) {
        check.Set("C_BuyCar.c_button", panel->c_button);
        // A missing button has already been reported by the line above. The null test keeps its
        // action from being read and keeps the gap from counting as a wrong action too.
        if (panel->c_button && panel->c_button->e_enum != E_Button::buyCar) {
            check.Problem("C_BuyCar.c_button carries '" +
                          std::string(E_ButtonName(panel->c_button->e_enum)) +
                          "'; it needs 'buyCar'");
        }
        check.Set("C_BuyCar.mg_zamok", panel->mg_zamok);
        check.Set("C_BuyCar.mt_text", panel->mt_text);
        check.Set("C_BuyCar.mg_particle", panel->mg_particle);
    } else {
        check.Problem("C_CarController.c_bayCar is not set: locked cars cannot be bought");
    }
    // Includes the problems CheckCar found, since it was given this same checker by reference.
    return check.count();
}

}  // namespace game

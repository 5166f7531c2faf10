/*
 * Shows the current car, starts the repair and makes the car happy at the end. Setting up the
 * level also sets up both tool bar controllers, ahead of the base level's own f_Init. A controller
 * that is not set is logged and skipped.
 */
#include "game/repair/levels/C_MG_Garage.h"

#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/WithThis.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

void C_MG_Garage::OnRemove() {
    // Only the registered instance clears the pointer, so removing a second garage leaves the
    // first one reachable.
    if (mc_this == this) mc_this = nullptr;
}

void C_MG_Garage::f_Init() {
    if (!mc_this) mc_this = this;
    if (c_instrumentController) {
        c_instrumentController->f_Init();
    } else {
        eng::Log::Error("C_MG_Garage: f_Init: ERROR : c_instrumentController is not set");
    }
    if (c_buttonInstrumentController) {
        c_buttonInstrumentController->f_Init();
    } else {
        eng::Log::Error("C_MG_Garage: f_Init: ERROR : c_buttonInstrumentController is not set");
    }
    A_Level::f_Init();
}

A_Level* C_MG_Garage::f_ActivLevel() {
    WithThis<C_CarController>([&](C_CarController& cars) { cars.f_ActivCar(true); });
    return f_StartRepair();
}

void C_MG_Garage::f_OnFinished() {
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->c_usedCar) cars->c_usedCar->f_SetAnimation(E_Animation::Happy);
}

}  // namespace game

/*
 * Gives the body picture the current car's colour, when both exist, before starting the repair.
 */
#include "game/repair/levels/C_MG_Motor.h"

#include "game/cars/C_CarController.h"

namespace game {

A_Level* C_MG_Motor::f_ActivLevel() {
    if (ms_carColor && C_CarController::mc_this) {
        ms_carColor->color = C_CarController::mc_this->f_GetCarColor();
    }
    return f_StartRepair();
}

}  // namespace game

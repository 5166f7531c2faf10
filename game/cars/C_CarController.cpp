#include "game/cars/C_CarController.h"

#include "engine/Log.h"
#include "game/cars/C_Car.h"
#include "game/core/C_UI.h"

namespace game {

void C_CarController::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_CarController::f_Init() {
    if (!mc_this) mc_this = this;
}

void C_CarController::f_InitCar() {
    for (C_Car* car : c_car) {
        if (car) car->f_Init();
    }
}

void C_CarController::f_ChoiseCar(int _direction) {
    f_InitCar();
    int count = static_cast<int>(c_car.size());
    if (count == 0) {
        eng::Log::Error("C_CarController: f_ChoiseCar: ERROR : no cars in the catalogue");
        return;
    }
    m_idCar += _direction;
    if (m_idCar < 0) m_idCar = count - 1;
    if (m_idCar >= count) m_idCar = 0;
    C_Car* car = c_car[static_cast<size_t>(m_idCar)];
    c_usedCar = car ? car->f_ActivCarChoise(true, false) : nullptr;
}

void C_CarController::f_ActivCar(bool _remont) {
    if (c_usedCar) c_usedCar->f_ActivCarChoise(false, _remont);
}

bool C_CarController::f_GetOpenCar() const {
    return true;
}

void C_CarController::f_BayCar() {
    if (C_UI::mc_this) C_UI::mc_this->m_clik = true;
}

}  // namespace game

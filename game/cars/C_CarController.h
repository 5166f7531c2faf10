#pragma once

#include "engine/Behaviour.h"
#include "engine/FieldLoad.h"
#include "game/cars/C_Car.h"

#include <vector>

namespace game {

// The car catalogue and the selected car. Stand-in until the car and coin
// game is built: every car is open, nothing is bought, no buy panel.
class C_CarController : public eng::Behaviour {
public:
    std::vector<C_Car*> c_car;  // in menu order
    C_Car* c_usedCar = nullptr;
    int m_idCar = 0;
    inline static C_CarController* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_car", &C_CarController::c_car);
    }

    virtual void f_Init();
    // Shows the car _direction steps from the selected one in the menu.
    void f_ChoiseCar(int _direction);
    // Shows the selected car in a level, not touchable.
    void f_ActivCar(bool _remont);
    // Hides and resets every car.
    void f_InitCar();
    bool f_GetOpenCar() const;
    void f_BayCar();

protected:
    void OnRemove() override;
};

}  // namespace game

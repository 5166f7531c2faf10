#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldLoad.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// The car catalogue: which car is selected, which cars are open (in the
// preferences store), the chosen rims, and the selected car shown in the
// menu, in the levels and on the road.
class C_CarController : public eng::Behaviour {
public:
    std::vector<C_Car*> c_car;  // in menu order; the index is the car key's number
    C_Car* c_usedCar = nullptr;
    eng::GameObject* mg_particle = nullptr;             // around the car in the menu
    std::vector<std::shared_ptr<eng::Sprite>> ms_disk;  // the rim designs
    std::vector<int> m_carPrice;                        // coins, by car
    C_BuyCar* c_bayCar = nullptr;
    int m_idDisk = 0;
    int m_idCar = 0;
    inline static C_CarController* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_car", &C_CarController::c_car)
            .Add("mg_particle", &C_CarController::mg_particle)
            .Add("ms_disk", &C_CarController::ms_disk)
            .Add("m_carPrice", &C_CarController::m_carPrice)
            .Add("c_bayCar", &C_CarController::c_bayCar);
    }

    // "Car_0": 1 when the car is open, 0 or absent when locked.
    static std::string f_CarKey(int _idCar);

    // Start-up: the first car is open on the first run; no buy panel.
    virtual void f_Init();
    // Shows the car _direction steps from the selected one (wrapping) in the menu.
    void f_ChoiseCar(int _direction);
    bool f_GetOpenCar() const;
    // Shows the selected car in a level, not touchable; _remont: sad face.
    void f_ActivCar(bool _remont);
    // Hides and resets every car and gives each the chosen rims.
    void f_InitCar();
    eng::Color f_GetCarColor() const;
    void f_ChoiseDisk(int _id);
    std::shared_ptr<eng::Sprite> f_GetDisk() const;
    // The shown car's paintable layer, made visible.
    std::shared_ptr<eng::Sprite> f_GetCarSprite();
    void f_ActivRoad();
    // The buy button's action: buys the selected car if the coins reach its price.
    void f_BayCar();
    // The selected car's price, or -1 when the scene gives it none.
    int f_GetPrice() const;

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    // The selected car, or the first car from it in _direction when its slot is empty.
    C_Car* f_FindCar(int _direction);
};

}  // namespace game

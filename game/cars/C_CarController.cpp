/*
 * Keeps track of the chosen car and rim design, records in the prefs which cars are open, and
 * passes requests on to the car being shown. m_idCar indexes c_car and also selects the price and
 * the prefs key; c_usedCar is the car shown last. f_Init comes first, as it publishes mc_this and
 * writes the first keys. f_ChoiseCar or f_ActivCar must then set c_usedCar before the colour,
 * sprite and road calls, which otherwise log an error.
 */
#include "game/cars/C_CarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_Coint.h"
#include "game/cars/CarSceneCheck.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"

namespace game {

// Car 3 is stored as "Car_3". The key follows the place in c_car, so reordering that list would
// hand saved purchases to other cars.
std::string C_CarController::f_CarKey(int _idCar) {
    return "Car_" + std::to_string(_idCar);
}

void C_CarController::OnCreate() {
    CheckCarScene(*this);
}

void C_CarController::OnRemove() {
    // Only the controller that published itself clears the pointer; removing a second one leaves
    // the first in place.
    if (mc_this == this) mc_this = nullptr;
}

void C_CarController::f_Init() {
    if (!mc_this) mc_this = this;
    eng::Prefs& prefs = engine().prefs();
    if (!prefs.HasKey(f_CarKey(0))) {
        // First run. Keys that are there already hold purchases: keep them.
        for (int i = 0; i < static_cast<int>(c_car.size()); ++i) {
            if (!prefs.HasKey(f_CarKey(i))) prefs.SetInt(f_CarKey(i), 0);
        }
        // Car 0 is open from the start. Its key is also the mark that the first run has been done.
        prefs.SetInt(f_CarKey(0), 1);
    }
    if (c_bayCar) c_bayCar->f_Init();
    m_idDisk = 0;
}

// Resets the whole catalogue, so the car shown next is the only one visible.
void C_CarController::f_InitCar() {
    for (C_Car* car : c_car) {
        if (!car) continue;
        car->f_Init();
        car->f_ChoiseDisk();
    }
}

// Starts at m_idCar, steps over null entries and leaves m_idCar on the car found. With three cars,
// index 3 wraps to 0 and -1 wraps to 2. At most one try per entry is made, so an empty or all-null
// catalogue ends in null instead of looping.
C_Car* C_CarController::f_FindCar(int _direction) {
    const int count = static_cast<int>(c_car.size());
    const int step = _direction < 0 ? -1 : 1;
    for (int tries = 0; tries < count; ++tries) {
        if (m_idCar < 0) m_idCar = count - 1;
        if (m_idCar >= count) m_idCar = 0;
        if (C_Car* car = c_car[static_cast<size_t>(m_idCar)]) return car;
        m_idCar += step;
    }
    return nullptr;
}

void C_CarController::f_ChoiseCar(int _direction) {
    f_InitCar();
    if (c_bayCar) c_bayCar->f_Init();
    transform().SetLocalPosition({0, -0.6f, 0});
    if (mg_particle) mg_particle->SetActive(false);
    // This may leave the range by one; f_FindCar wraps it. A direction of 0 shows the same car
    // again.
    m_idCar += _direction;
    C_Car* car = f_FindCar(_direction);
    if (!car) {
        eng::Log::Error("C_CarController: f_ChoiseCar: ERROR : no car in the catalogue to show");
        c_usedCar = nullptr;
        return;
    }
    if (mg_particle) mg_particle->SetActive(true);
    c_usedCar = car->f_ActivCarChoise(true, false);
    if (!f_GetOpenCar()) {
        // The pop-in switches the collider on again: a locked car still jiggles.
        car->f_OffOnCollider(false);
        int price = f_GetPrice();
        if (c_bayCar && price >= 0) c_bayCar->f_Activ(price);
    }
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherParticleCar, true); });
}

bool C_CarController::f_GetOpenCar() const {
    return engine().prefs().GetInt(f_CarKey(m_idCar)) != 0;
}

int C_CarController::f_GetPrice() const {
    // -1 stands for no price, and callers test for a negative value. A price of 0 is valid.
    if (m_idCar < 0 || m_idCar >= static_cast<int>(m_carPrice.size())) return -1;
    return m_carPrice[static_cast<size_t>(m_idCar)];
}

void C_CarController::f_ActivCar(bool _remont) {
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherParticleCar, true); });
    transform().SetLocalPosition({0, -0.4f, 0});
    // A car chosen earlier is kept. Without one, the search starts at the current m_idCar and goes
    // upwards.
    if (!c_usedCar) c_usedCar = f_FindCar(1);
    if (!c_usedCar) {
        eng::Log::Error("C_CarController: f_ActivCar: ERROR : no car in the catalogue to show");
        return;
    }
    c_usedCar->f_ActivCarChoise(false, _remont);
}

eng::Color C_CarController::f_GetCarColor() const {
    if (!c_usedCar) {
        eng::Log::Error("C_CarController: f_GetCarColor: ERROR : no car is shown; white");
        return eng::Color::White();
    }
    return c_usedCar->mc_startColor;
}

void C_CarController::f_ChoiseDisk(int _id) {
    if (_id < 0 || _id >= static_cast<int>(ms_disk.size())) {
        eng::Log::Error("C_CarController: f_ChoiseDisk: ERROR : no rim design " +
                        std::to_string(_id) + " (" + std::to_string(ms_disk.size()) +
                        " in ms_disk); the rims stay");
        return;
    }
    // Stored before the car is told, because the car fetches the design back through f_GetDisk.
    // With no car shown, the choice waits for the next f_InitCar.
    m_idDisk = _id;
    if (c_usedCar) c_usedCar->f_ChoiseDisk();
}

std::shared_ptr<eng::Sprite> C_CarController::f_GetDisk() const {
    // Null when there is no such design, which the car takes as keeping its present rims.
    if (m_idDisk < 0 || m_idDisk >= static_cast<int>(ms_disk.size())) return nullptr;
    return ms_disk[static_cast<size_t>(m_idDisk)];
}

std::shared_ptr<eng::Sprite> C_CarController::f_GetCarSprite() {
    if (!c_usedCar) {
        eng::Log::Error("C_CarController: f_GetCarSprite: ERROR : no car is shown");
        return nullptr;
    }
    return c_usedCar->f_GetSpriteCar();
}

void C_CarController::f_ActivRoad() {
    if (!c_usedCar) {
        eng::Log::Error("C_CarController: f_ActivRoad: ERROR : no car is shown");
        return;
    }
    c_usedCar->f_ActivRoad();
}

// Each outcome ends with C_UI's m_clik set again, either at the bottom or by the panel's sequence.
void C_CarController::f_BayCar() {
    C_UI* ui = C_UI::mc_this;
    C_Coint* coint = C_Coint::mc_this;
    const int price = f_GetPrice();
    if (f_GetOpenCar()) {
        // Only a locked car shows the buy button; never pay twice.
        eng::Log::Info("C_CarController: f_BayCar: car " + std::to_string(m_idCar) +
                       " is open already");
    } else if (price < 0 || !coint) {
        eng::Log::Error("C_CarController: f_BayCar: ERROR : car " + std::to_string(m_idCar) +
                        (price < 0 ? " has no price" : ": no coin counter") + "; nothing bought");
    } else if (coint->m_coint >= price) {
        // The panel's sequence opens the gate once its sparkle has shown.
        bool panel = c_bayCar && c_bayCar->f_Buy();
        // The purchase counts even if the panel was hidden; `panel` only decides who opens the
        // gate.
        engine().prefs().SetInt(f_CarKey(m_idCar), 1);
        // With 500 coins and a price of 300, 200 remain. Having exactly the price is enough and
        // leaves 0.
        coint->f_AddCoint(-price);
        eng::Log::Info("C_CarController: f_BayCar: car " + std::to_string(m_idCar) +
                       " bought for " + std::to_string(price));
        // Falling through would open the gate while the sparkle still runs; IEBuy opens it after
        // its one-second wait.
        if (panel) return;
    } else {
        // Too dear: the coins and the price say so.
        coint->f_Refuse();
        if (c_bayCar) c_bayCar->f_Refuse();
    }
    if (ui) ui->m_clik = true;
}

}  // namespace game

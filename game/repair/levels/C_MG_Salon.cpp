#include "game/repair/levels/C_MG_Salon.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_CarController.h"
#include "game/core/WithThis.h"

namespace game {

void C_MG_Salon::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_MG_Salon::f_Init() {
    if (!mc_this) mc_this = this;
    A_Level::f_Init();
}

A_Level* C_MG_Salon::f_ActivLevel() {
    // Every interior hidden, not only the first four: the draw takes any of them.
    for (eng::GameObject* salon : mg_salon) {
        if (salon) salon->SetActive(false);
    }
    m_idSalon = engine().random().Range(0, static_cast<int>(mg_salon.size()));
    if (m_idSalon < static_cast<int>(mg_salon.size()) && mg_salon[static_cast<size_t>(m_idSalon)]) {
        mg_salon[static_cast<size_t>(m_idSalon)]->SetActive(true);
    } else {
        eng::Log::Error("C_MG_Salon: f_ActivLevel: ERROR : no interior " +
                        std::to_string(m_idSalon) + " in mg_salon (" +
                        std::to_string(mg_salon.size()) + ")");
    }
    // No car in the salon.
    WithThis<C_CarController>([&](C_CarController& cars) { cars.f_InitCar(); });
    // The dashboard looks whole until the bar offers the steering wheel.
    if (c_steeringWheel) {
        c_steeringWheel->f_SetNotWork();
    } else {
        eng::Log::Error(
            "C_MG_Salon: f_ActivLevel: ERROR : no c_steeringWheel; the dashboard stays "
            "as it is");
    }
    return f_StartRepair();
}

}  // namespace game

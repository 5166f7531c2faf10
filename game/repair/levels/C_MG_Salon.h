#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/steering/C_SteeringWheel.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// Repair level 2: the car's interior, one of several drawn at every visit;
// the salon tools' fault sets follow the drawn interior.
class C_MG_Salon : public A_RepairLevel {
public:
    std::vector<eng::GameObject*> mg_salon;  // the interiors
    C_SteeringWheel* c_steeringWheel = nullptr;
    int m_idSalon = 0;  // the interior of this visit
    inline static C_MG_Salon* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mg_salon", &C_MG_Salon::mg_salon)
            .Add("c_steeringWheel", &C_MG_Salon::c_steeringWheel);
    }

    void f_Init() override;
    A_Level* f_ActivLevel() override;

protected:
    void OnRemove() override;
    E_Game f_GetGame() const override { return E_Game::salon; }
    int f_NextLevel() const override { return C_GameMananger::kLevelMotor; }
};

}  // namespace game

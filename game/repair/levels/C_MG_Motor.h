#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/levels/A_RepairLevel.h"

namespace game {

// Repair level 3: the engine bay, the body around it in the car's colour.
class C_MG_Motor : public A_RepairLevel {
public:
    eng::SpriteRenderer* ms_carColor = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("ms_carColor", &C_MG_Motor::ms_carColor);
    }

    A_Level* f_ActivLevel() override;

protected:
    E_Game f_GetGame() const override { return E_Game::motor; }
    int f_NextLevel() const override { return C_GameMananger::kLevelBottom; }
};

}  // namespace game

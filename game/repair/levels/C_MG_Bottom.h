#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/levels/A_RepairLevel.h"

#include <vector>

namespace game {

// Repair level 4: the car seen from below. On the first entry after a reset
// it drives in and the lift's arms turn up under it before the input opens.
class C_MG_Bottom : public A_RepairLevel {
public:
    static constexpr float kDriveFrom = -3.5f;

    eng::Transform* mt_car = nullptr;
    std::vector<eng::Transform*> mt_rack;  // the lift's arms
    std::vector<eng::Curve> ac_racRotate;  // each arm's turn over the arm step
    bool m_start = true;                   // the car still has to drive in

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_car", &C_MG_Bottom::mt_car)
            .Add("mt_rack", &C_MG_Bottom::mt_rack)
            .Add("ac_racRotate", &C_MG_Bottom::ac_racRotate);
    }

    void f_Init() override;
    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;

protected:
    E_Game f_GetGame() const override { return E_Game::bottom; }
    int f_NextLevel() const override { return C_GameMananger::kLevelDecor; }

private:
    void f_SetCarX(float _x);
    void f_SetRack(float _step);
};

}  // namespace game

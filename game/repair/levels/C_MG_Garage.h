#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

// Repair level 1: the chosen car, sad, with wheels and body to mend. Its reset
// resets the tool bar, so every switch resets every tool of all four levels.
class C_MG_Garage : public A_RepairLevel {
public:
    C_InstrumentController* c_instrumentController = nullptr;
    C_ButtonInstrumentController* c_buttonInstrumentController = nullptr;
    inline static C_MG_Garage* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_instrumentController", &C_MG_Garage::c_instrumentController)
            .Add("c_buttonInstrumentController", &C_MG_Garage::c_buttonInstrumentController);
    }

    void f_Init() override;
    A_Level* f_ActivLevel() override;

protected:
    void OnRemove() override;
    E_Game f_GetGame() const override { return E_Game::garage; }
    int f_NextLevel() const override { return C_GameMananger::kLevelSalon; }
    // The mended car is happy.
    void f_OnFinished() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/E_Game.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/S_ButtonGroup.h"

#include <array>
#include <vector>

namespace game {

class C_ButtonInstrument;

// The tool buttons of the four repair levels and the four places of the bar.
class C_ButtonInstrumentController : public eng::Behaviour {
public:
    std::array<S_ButtonGroup, 4> s_buttonGroup;  // by E_Game
    std::vector<eng::Vec3> m_posButton;          // local places of the bar, place 0 first
    inline static C_ButtonInstrumentController* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("s_buttonGroup", &C_ButtonInstrumentController::s_buttonGroup)
            .Add("m_posButton", &C_ButtonInstrumentController::m_posButton);
    }

    virtual void f_Init();
    // Every button of every group hidden.
    void f_InitButton();
    // Button _idButton[k] of group _idLevel goes to place k.
    void f_SetButtonPos(const std::vector<int>& _idButton, int _idLevel);
    // Pops button _idButton of group _idLevel in or out.
    void f_ActivButton(int _idLevel, bool _activ, int _idButton);
    void f_Clik(E_Instrument _enumInstrument, E_Game _enumGame);

    // The button, or null when the group or index has none.
    C_ButtonInstrument* f_GetButton(int _idLevel, int _idButton) const;

protected:
    void OnRemove() override;
};

}  // namespace game

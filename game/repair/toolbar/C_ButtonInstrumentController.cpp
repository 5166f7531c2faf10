/*
 * Turns a level number and a button index into a button, and places, shows or hides it.
 * C_InstrumentController calls in here after it has drawn its tools, first to place their buttons
 * and later to pop them in and out. Presses travel the other way, through f_Clik to the tool
 * controller. The two objects find each other through their static mc_this pointers.
 */
#include "game/repair/toolbar/C_ButtonInstrumentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

void C_ButtonInstrumentController::OnRemove() {
    // A second controller that is removed leaves the registered one reachable.
    if (mc_this == this) mc_this = nullptr;
}

void C_ButtonInstrumentController::f_Init() {
    if (!mc_this) mc_this = this;
    f_InitButton();
}

void C_ButtonInstrumentController::f_InitButton() {
    for (const S_ButtonGroup& group : s_buttonGroup) {
        for (C_ButtonInstrument* button : group.c_buttonInstrument) {
            if (button) button->f_Init();
        }
    }
}

// Both indexes are checked here, so a caller may pass a bad one and gets null, just as for an
// empty entry.
C_ButtonInstrument* C_ButtonInstrumentController::f_GetButton(int _idLevel, int _idButton) const {
    if (_idLevel < 0 || _idLevel >= static_cast<int>(s_buttonGroup.size())) return nullptr;
    const auto& buttons = s_buttonGroup[static_cast<size_t>(_idLevel)].c_buttonInstrument;
    if (_idButton < 0 || _idButton >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<size_t>(_idButton)];
}

void C_ButtonInstrumentController::f_SetButtonPos(const std::vector<int>& _idButton, int _idLevel) {
    // With _idButton {5, 2, 7, 3}, button 5 goes to m_posButton[0] and button 2 to m_posButton[1].
    // A missing button or place is logged and skipped, and the rest still get theirs.
    for (size_t k = 0; k < _idButton.size(); ++k) {
        C_ButtonInstrument* button = f_GetButton(_idLevel, _idButton[k]);
        if (!button || k >= m_posButton.size()) {
            eng::Log::Error("C_ButtonInstrumentController: f_SetButtonPos: ERROR : no button " +
                            std::to_string(_idButton[k]) + " of level " + std::to_string(_idLevel) +
                            " or no place " + std::to_string(k));
            continue;
        }
        button->transform().SetLocalPosition(m_posButton[k]);
    }
}

void C_ButtonInstrumentController::f_ActivButton(int _idLevel, bool _activ, int _idButton) {
    if (C_ButtonInstrument* button = f_GetButton(_idLevel, _idButton)) {
        button->f_Activ(_activ);
        return;
    }
    eng::Log::Error("C_ButtonInstrumentController: f_ActivButton: ERROR : no button " +
                    std::to_string(_idButton) + " of level " + std::to_string(_idLevel));
}

void C_ButtonInstrumentController::f_Clik(E_Instrument _enumInstrument, E_Game _enumGame) {
    if (C_InstrumentController* tools = C_InstrumentController::mc_this) {
        tools->f_ChoiseInstrument(static_cast<int>(_enumInstrument), _enumGame);
        return;
    }
    eng::Log::Error("C_ButtonInstrumentController: f_Clik: ERROR : no tool controller");
    // Nobody is there to answer the press, so the input gate is opened here instead of by the tool
    // controller.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
}

}  // namespace game

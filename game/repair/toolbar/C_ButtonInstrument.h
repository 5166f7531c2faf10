#pragma once

#include "game/core/C_Button.h"
#include "game/core/E_Game.h"
#include "game/repair/base/E_Instrument.h"

namespace game {

// A tool-bar button: shown and hidden like a game button; a press hands its
// tool to the tool controller.
class C_ButtonInstrument : public C_Button {
public:
    E_Instrument e_enumInstrument = E_Instrument::hammer;
    E_Game e_enumGame = E_Game::garage;

    static void Fields(eng::FieldSet<C_ButtonInstrument>& f);

    void f_Down(eng::Vec2 _clik) override;
    // Tapped while no tool can be taken: it rocks with a soft sound.
    void f_Refused() override;

private:
    eng::Sequence IEClik();
    eng::SequenceHandle m_refuse;
};

}  // namespace game

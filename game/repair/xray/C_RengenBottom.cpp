/*
 * Turns taps on wire ends into joined pairs. c_usedWire holds the first end until a second is
 * tapped; the two are then joined or both sent back, and the last pair starts the end of the
 * close-up.
 */
#include "game/repair/xray/C_RengenBottom.h"

#include "engine/core/Engine.h"
#include "game/repair/electrics/C_Wire.h"

namespace game {

void C_RengenBottom::f_InitWorkBG() {
    f_InitWires();
    f_SetBG(false);
}

void C_RengenBottom::f_ActivBG() {
    f_Gate(true);
    f_SetBG(true);
    mt_trans->SetLocalPosition(kRestPlace);
    f_ActivWires();
    f_InitRengen();
}

void C_RengenBottom::f_ClikWire(C_Wire* _wire) {
    if (!_wire) return;
    if (!c_usedWire) {
        c_usedWire = _wire;
        return;
    }
    if (f_JoinPair(*c_usedWire, *_wire)) {
        m_count = f_CountJoined();
        // The selection is kept once the last pair is in: nothing more is tapped.
        if (m_count >= kPairs) {
            f_StartDone();
        } else {
            c_usedWire = nullptr;
        }
        return;
    }
    c_usedWire->f_Activ();
    _wire->f_Activ();
    // Neither end stays selected after a mismatch, so the next tap is a first end again.
    c_usedWire = nullptr;
}

eng::Sequence C_RengenBottom::IEDiactiv() {
    f_SetBG(false);
    return A_Rengen<A_WireInstrument>::IEDiactiv();
}

}  // namespace game

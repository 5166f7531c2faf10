/*
 * Ends the salon's close-up when the lit lamps in m_count equal m_lamps, the lamps found in the
 * scene. The count is rebuilt when the panel opens and then follows the lamps' own reports.
 */
#include "game/repair/xray/C_Rengen.h"

#include "engine/core/Engine.h"
#include "game/core/C_UI.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/xray/C_LampRengen.h"

#include <string>

namespace game {

void C_Rengen::OnCreate() {
    A_Rengen<C_Instrument>::OnCreate();
    // Counted rather than taken as six: with one slot empty, five lit lamps finish the panel,
    // while six could not be reached.
    m_lamps = 0;
    for (int i = 0; i < kLamps; ++i) {
        const bool set = CheckRepairPart(c_lampRengen[static_cast<size_t>(i)], *this,
                                         "C_Rengen.c_lampRengen[" + std::to_string(i) + "]",
                                         "the panel goes on without it");
        m_lamps += set ? 1 : 0;
    }
}

void C_Rengen::f_InitRengen() {
    A_Rengen<C_Instrument>::f_InitRengen();
    for (C_LampRengen* lamp : c_lampRengen) {
        if (lamp) lamp->f_Init();
    }
}

void C_Rengen::f_DetectEnd() {
    if (mg_lamp) mg_lamp->SetActive(false);
}

void C_Rengen::f_ActivBG() {
    f_Gate(true);
    m_count = 0;
    f_SetBG(true);
    mt_trans->SetLocalPosition(kRestPlace);
    // Before the counting below, or m_count would describe the lamps' previous draw.
    f_InitRengen();
    for (C_LampRengen* lamp : c_lampRengen) {
        if (lamp) m_count += lamp->f_GetWork();
    }
}

void C_Rengen::f_SetProblem(int _count) {
    m_count += _count;
    if (m_count == m_lamps) f_StartDone();
}

eng::Sequence C_Rengen::IEDiactiv() {
    gameObject().SetActive(false);
    f_SetBG(false);
    co_await eng::WaitFrame{};
}

}  // namespace game

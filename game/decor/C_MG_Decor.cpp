#include "game/decor/C_MG_Decor.h"

#include "engine/Log.h"
#include "game/core/C_UI.h"

namespace game {

void C_MG_Decor::OnCreate() {
    if (!mc_this) mc_this = this;
}

void C_MG_Decor::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_MG_Decor::f_ChoiseInstrument(int _idInstrument) {
    eng::Log::Info("C_MG_Decor: f_ChoiseInstrument: " + std::to_string(_idInstrument) +
                   ": the decor tools are not built yet");
    if (C_UI::mc_this) C_UI::mc_this->m_clik = true;
}

}  // namespace game

/*
 * Opens and shuts the gearbox close-up behind a screen fade and counts the gears put in. f_Activ
 * and IEDiactiv only start a fade; the switch itself happens in the callbacks f_StartWork and
 * f_DoneWork. In between, f_Ray is called once for each gear and reports the slot done at the
 * last. m_count outlasts putting the tool away, and only f_Init clears it.
 */
#include "game/repair/fitted/C_Gear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/fitted/C_GearProblem.h"

namespace game {

namespace {
constexpr float kFadeTime = 1;  // the fader's way to black
}  // namespace

void C_Gear::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(c_gearProblem, *this, "C_Gear.c_gearProblem",
                    "there is no gearbox; the tool is finished as soon as it is chosen");
}

int C_Gear::f_GearCount() const {
    // Without a gearbox this is 0, so every test of m_count against it counts as finished.
    return c_gearProblem ? c_gearProblem->f_PairCount() : 0;
}

void C_Gear::f_Init() {
    C_Instrument::f_Init();
    m_count = 0;
    f_OffOnCollider(false);
}

void C_Gear::f_ActivProblem(bool _activ) {
    // With all gears in, the call is dropped, so the repaired gearbox isn't set smoking again.
    if (m_count < f_GearCount()) C_Instrument::f_ActivProblem(_activ);
}

C_Instrument* C_Gear::f_Activ(int _idInstrument) {
    m_idInstrument = _idInstrument;
    gameObject().SetActive(true);
    f_Fade([this] { f_StartWork(); });
    return this;
}

void C_Gear::f_StartWork() {
    // Asked here, not in f_Activ, because the tool can be put away while the fade is still
    // running.
    if (!f_IsOut()) {
        eng::Log::Info("C_Gear: f_StartWork: '" + gameObject().Path() +
                       "' was put away during the fade; the close-up stays shut");
        return;
    }
    if (!c_gearProblem || m_count >= f_GearCount()) {
        f_ReportDone();
        return;
    }
    c_gearProblem->f_Activ(true);
}

bool C_Gear::f_Ray() {
    // With four gears, calls one to three keep the sound on and the fourth stops it; a single gear
    // would be the last at once and never start it.
    const bool last = ++m_count >= f_GearCount();
    // The gears run from the first one in to the last.
    if (c_gearProblem) c_gearProblem->f_GearSound(!last);
    if (!last) return false;
    if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(mt_trans->position().xy());
    f_ReportDone();
    return false;
}

eng::Sequence C_Gear::IEDiactiv() {
    f_Fade([this] { f_DoneWork(); });
    if (C_Help::mc_this) C_Help::mc_this->f_SetDiactiv();
    f_OffOnCollider(false);
    // Lasts as long as the way to black, so the sequence doesn't end while the close-up is still
    // in view.
    co_await eng::WaitSeconds{kFadeTime};
}

void C_Gear::f_DoneWork() {
    if (!c_gearProblem) return;
    if (m_count < f_GearCount()) {
        c_gearProblem->f_Activ(false);
    } else {
        c_gearProblem->f_Work();
    }
}

}  // namespace game

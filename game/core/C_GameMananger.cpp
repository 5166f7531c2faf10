/*
 * Starts the game once the service center is available and then runs the level switches. Start
 * reaches OnZeloCreate directly or through the center's answer; that call sets up the parts,
 * resets the levels and activates the menu. A switch goes from f_ChoiseLevel to IEChoiseLevel,
 * which waits for the old level to leave, and then to the fader, which calls f_ChangeLevel at
 * black. m_isInit keeps the start from running twice and m_isSwitching keeps switches from
 * overlapping.
 */
#include "game/core/C_GameMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_CarController.h"
#include "game/core/A_Level.h"
#include "game/core/C_Fader.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/GameSceneCheck.h"
#include "game/core/WithThis.h"
#include "service/ads/IDizoRiz.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/IFader.h"

#include <algorithm>

namespace game {

void C_GameMananger::Fields(eng::FieldSet<C_GameMananger>& f) {
    f.Add("c_ui", &C_GameMananger::c_ui)
        .Add("c_carController", &C_GameMananger::c_carController)
        .Add("c_particle", &C_GameMananger::c_particle)
        .Add("c_help", &C_GameMananger::c_help)
        .Add("c_sound", &C_GameMananger::c_sound)
        .Add("a_levels", &C_GameMananger::a_levels)
        .Add("m_zeloWaitSeconds", &C_GameMananger::m_zeloWaitSeconds);
}

void C_GameMananger::OnCreate() {
    CheckGameScene(*this);
}

void C_GameMananger::OnRemove() {
    // The center's answer and the fader's callback both use this object and are guarded by this
    // token.
    m_life.End();
    if (mc_this == this) mc_this = nullptr;
}

void C_GameMananger::Start() {
    if (!mc_this) mc_this = this;
    if (service::ZeloCenter::_this()) {
        OnZeloCreate();
        return;
    }
    // Set before Create, because an answer given inside the call clears it; set afterwards, it
    // would make Update log a wait that is already over.
    m_isZeloWait = true;
    m_zeloWaitSince = eng::Time::time();
    service::ZeloCenter::Create(
        m_life.Guard([this](service::EZeloResult _eZeloResult) { f_OnZeloResult(_eZeloResult); }));
}

void C_GameMananger::Update() {
    if (!m_isZeloWait ||
        eng::Time::time() - m_zeloWaitSince < static_cast<double>(m_zeloWaitSeconds))
        return;
    // Cleared so the error is logged once. An answer that comes later still starts the game, since
    // m_isInit is untouched.
    m_isZeloWait = false;
    eng::Log::Error("C_GameMananger: Start: ERROR : no answer from the service center after " +
                    std::to_string(m_zeloWaitSeconds) + " s; the game stays idle");
}

void C_GameMananger::f_OnZeloResult(service::EZeloResult _eZeloResult) {
    m_isZeloWait = false;
    if (_eZeloResult == service::EZeloResult::_ERROR) {
        eng::Log::Error(
            "C_GameMananger: OnZeloResult: ERROR : _eZeloResult = _ERROR; the game stays idle");
        return;
    }
    OnZeloCreate();
}

void C_GameMananger::OnZeloCreate() {
    if (m_isInit) return;  // a second answer from the center
    m_isInit = true;
    m_isZeloWait = false;
    if (service::IFader* fader = service::IFader::_this()) {
        fader->StartingFrom50([] {
            if (service::IDizoRiz* ads = service::IDizoRiz::_this()) {
                ads->BannerSetFon(ads->BannerShow());
            }
        });
    } else {
        eng::Log::Error("C_GameMananger: OnZeloCreate: ERROR : no service fader");
    }
    if (c_sound) c_sound->f_Init();
    if (c_particle) c_particle->f_Init();
    if (c_help) c_help->f_Init();
    WithThis<C_Fader>([&](C_Fader& fader) { fader.f_Init(); });
    if (c_ui) c_ui->f_Init();
    if (c_carController) c_carController->f_Init();
    // Follows the set-up above because it already uses the sound and the car controller.
    f_InitLevel();
    eng::Log::Info("C_GameMananger: OnZeloCreate: the game starts");
    // The first level appears without the game fader. If the menu slot is empty, a_usedLevel stays
    // null and the first switch has no leave animation to wait for.
    if (kLevelMenu < static_cast<int>(a_levels.size()) && a_levels[kLevelMenu]) {
        a_usedLevel = a_levels[kLevelMenu]->f_ActivLevel();
    }
}

void C_GameMananger::f_InitLevel() {
    if (c_sound) c_sound->f_StopAllSound();
    // Empty slots are skipped, not removed, so the other levels keep their ids.
    for (A_Level* level : a_levels) {
        if (level) level->f_Init();
    }
    if (c_carController) c_carController->f_InitCar();
}

// The id is the position in a_levels, or -1 for a level that is not there; a null level matches
// the first empty slot.
int C_GameMananger::f_GetLevelId(const A_Level* level) const {
    auto it = std::find(a_levels.begin(), a_levels.end(), level);
    return it == a_levels.end() ? -1 : static_cast<int>(it - a_levels.begin());
}

void C_GameMananger::f_ChoiseLevel(int _idLevel) {
    // The range is tested before the slot is read, so an id of -1 or one past the end never
    // indexes the vector.
    if (_idLevel < 0 || _idLevel >= static_cast<int>(a_levels.size()) || !a_levels[_idLevel]) {
        eng::Log::Error("C_GameMananger: f_ChoiseLevel: ERROR : no level " +
                        std::to_string(_idLevel));
        return;
    }
    if (!m_isInit) {
        eng::Log::Warning("C_GameMananger: f_ChoiseLevel: the game has not started; ignored");
        return;
    }
    if (m_isSwitching) {
        eng::Log::Info("C_GameMananger: f_ChoiseLevel: " + std::to_string(_idLevel) +
                       " dropped: a switch is under way");
        return;
    }
    // Set before the sequence starts: with no old level and no fader the sequence has nothing to
    // wait for and goes straight to f_ChangeLevel, which clears the flag.
    m_isSwitching = true;
    // A refused start (logged) must not leave every later switch dropped.
    if (!StartSequence(IEChoiseLevel(_idLevel), "IEChoiseLevel")) m_isSwitching = false;
}

eng::Sequence C_GameMananger::IEChoiseLevel(int _idLevel) {
    if (A_Level* old = a_usedLevel) {
        // The leave animation runs on the old level itself, so that object must stay active until
        // it ends; levels are reset only later, at black.
        eng::SequenceHandle leave = old->StartSequence(old->IEDiactivLevel(), "IEDiactivLevel");
        co_await leave;
    }
    // Set before the fade because f_ChangeLevel takes its target from here. Choosing the current
    // level again is allowed: it leaves, is reset and is activated anew.
    a_usedLevel = a_levels[static_cast<size_t>(_idLevel)];
    if (C_Fader* fader = C_Fader::mc_this) {
        fader->f_Show(m_life.Guard([this] { f_ChangeLevel(); }));
    } else {
        eng::Log::Error("C_GameMananger: IEChoiseLevel: ERROR : no game fader; switching at once");
        f_ChangeLevel();
    }
}

void C_GameMananger::f_ChangeLevel() {
    // Cleared first, so the level activated below may ask for the next switch, and the early
    // return does not leave the flag set.
    m_isSwitching = false;
    f_InitLevel();
    if (!a_usedLevel) return;
    eng::Log::Info("C_GameMananger: f_ChangeLevel: level " +
                   std::to_string(f_GetLevelId(a_usedLevel)));
    // Runs after f_InitLevel, which has just hidden this level along with the others; the other
    // order would hide it again.
    a_usedLevel->f_ActivLevel();
}

}  // namespace game

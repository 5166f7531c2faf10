/*
 * Runs one road trip from reset to finish screen. f_Init clears the last trip and f_ActivLevel
 * picks the scenery and starts a timed intro that ends with the car rolling, while FixedUpdate
 * drives rig, scenery, distance and gauges in that order. The trip finishes through f_Done, called
 * when the car has stopped; leaving through IEDiactivLevel sets m_leave, which blocks that finish.
 * The speed itself lives in the used car's C_Physics and is negative when driving forward.
 */
#include "game/road/C_MG_Road.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextMesh.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/road/C_BGMuve.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Physics.h"
#include "game/road/C_PreborWork.h"
#include "game/road/C_Win.h"
#include "game/road/IEPop.h"
#include "game/road/RoadSceneCheck.h"

#include <string>

namespace game {

namespace {
constexpr float kDecay = 100;   // per second, back towards cruising speed
// Gas takes 1.5 s from -500 to -2000; with the pedals free, kDecay needs 15 s for the way back.
constexpr float kPedal = 1000;  // per second of a held pedal
}  // namespace

void C_MG_Road::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

C_BGMuve* C_MG_Road::f_GetBG() const {
    // Also covers a scene without sets, where no index is in range.
    if (m_choiseBG < 0 || m_choiseBG >= static_cast<int>(c_bgMuve.size())) return nullptr;
    return c_bgMuve[static_cast<size_t>(m_choiseBG)];
}

void C_MG_Road::f_Init() {
    if (!mc_this) mc_this = this;
    if (!m_checked) {
        // Once the cars exist: the check looks at their rigs too.
        m_checked = true;
        CheckRoadScene(*this);
    }
    if (eng::Camera* camera = engine().graphics().MainCamera()) {
        // The last trip left the camera away from the start, and the distance is measured to it.
        camera->transform().SetPosition({0, 0, -10});
    }
    if (mg_sky) mg_sky->SetActive(false);
    for (C_Pedal* pedal : c_pedal) {
        if (pedal) pedal->f_Init();
    }
    for (C_PreborWork* gauge : c_preborWorks) {
        if (gauge) gauge->f_Init();
    }
    // Every set, however many the scene gives.
    for (C_BGMuve* set : c_bgMuve) {
        if (set) set->f_Init();
    }
    m_km = 0;
    m_kmDone = false;
    m_coint = 0;
    if (mt_text) mt_text->text = std::to_string(m_km);
    if (c_win) c_win->f_Init();
    if (mt_flag) mt_flag->gameObject().SetActive(false);
    if (mg_particle) mg_particle->SetActive(false);
    A_Level::f_Init();
}

A_Level* C_MG_Road::f_ActivLevel() {
    m_clik = false;
    m_leave = false;
    gameObject().SetActive(true);
    if (mg_sky) mg_sky->SetActive(true);
    m_choiseBG = engine().random().Range(0, static_cast<int>(c_bgMuve.size()));
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_BG(C_Sound::kMusicRace); });
    if (C_BGMuve* set = f_GetBG()) set->f_ActivBG();
    WithThis<C_CarController>([&](C_CarController& cars) { cars.f_ActivRoad(); });
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

eng::Sequence C_MG_Road::IEActivFlag(bool _activ) {
    // The pop runs under the same name, so one StopSequences ends both. On hiding, the object goes
    // off only after the shrink.
    eng::SequenceHandle pop = StartSequence(IEPop(mt_flag, _activ), "IEActivFlag");
    co_await pop;
    if (mt_flag) mt_flag->gameObject().SetActive(_activ);
}

eng::Sequence C_MG_Road::IEActivLevel() {
    co_await eng::WaitSeconds{1};
    for (C_PreborWork* gauge : c_preborWorks) {
        if (gauge) gauge->f_Activ(true);
    }
    WithThis<C_Coint>([&](C_Coint& coins) { coins.f_Activ(true, false); });
    if (mt_flag) {
        // Scale 0 before it is shown, so it does not flash at full size ahead of the pop.
        mt_flag->SetLocalScale({0, 0, 1});
        mt_flag->gameObject().SetActive(true);
        StopSequences("IEActivFlag");
        StartSequence(IEActivFlag(true), "IEActivFlag");
    }
    co_await eng::WaitSeconds{1};
    for (C_Pedal* pedal : c_pedal) {
        if (pedal) pedal->f_Activ(true);
    }
    if (C_UI* ui = C_UI::mc_this) {
        ui->f_ActivButton(true, C_UI::kSlotBackMeny);
        ui->m_clik = true;
    }
    // Last, so the car stands still for the two seconds until the pedals are in.
    if (C_Physics* physics = C_Physics::f_GetUsed()) physics->f_Activ();
}

void C_MG_Road::f_HideHud() {
    StopSequences("IEActivFlag");
    StartSequence(IEActivFlag(false), "IEActivFlag");
    WithThis<C_Coint>([&](C_Coint& coins) { coins.f_Activ(false, false); });
    if (C_UI* ui = C_UI::mc_this) {
        ui->f_ActivButton(false, C_UI::kSlotBackMeny);
        ui->f_ActivButton(false, C_UI::kSlotBackGarage);
    }
    for (C_Pedal* pedal : c_pedal) {
        if (pedal) pedal->f_Activ(false);
    }
    for (C_PreborWork* gauge : c_preborWorks) {
        if (gauge) gauge->f_Activ(false);
    }
}

void C_MG_Road::f_Done() {
    // Left with the back button while the car rolled to a stop: no finish screen.
    if (m_leave || !gameObject().activeInHierarchy()) return;
    StartSequence(IEDone(), "IEDone");
}

eng::Sequence C_MG_Road::IEDone() {
    m_kmDone = true;
    f_HideHud();
    co_await eng::WaitSeconds{0.5f};
    if (c_win) c_win->f_Activ(true);
}

eng::Sequence C_MG_Road::IEDiactivLevel() {
    // Set first, so a car that comes to rest during the wait below opens no finish screen.
    m_leave = true;
    if (c_win) c_win->f_Activ(false);
    f_HideHud();
    co_await eng::WaitSeconds{1};
}

void C_MG_Road::f_SetSpeed(float _directrion, bool _clik) {
    // Out of fuel, the rig is ramping to rest, and a held pedal would pull against it.
    if (C_Fuel::mc_this && C_Fuel::mc_this->m_done) return;
    m_clik = _clik;
    if (!_clik) return;
    C_Physics* physics = C_Physics::f_GetUsed();
    if (!physics) return;
    float& speed = physics->m_speed;
    // Speeds are negative, so gas subtracts: at -600 and a step of 0.02 s, gas gives -620 and
    // brake -580. At or past a limit the speed is put 1 inside it (-2010 becomes -1999, -500
    // becomes -501), because this branch works only strictly between the two.
    if (speed > C_Physics::kTopSpeed && speed < C_Physics::kCruiseSpeed) {
        speed -= kPedal * _directrion * eng::Time::deltaTime();
    } else if (speed <= C_Physics::kTopSpeed) {
        speed = C_Physics::kTopSpeed + 1;
    } else {
        speed = C_Physics::kCruiseSpeed - 1;
    }
}

void C_MG_Road::f_CointKM() {
    // The car may still roll after the trip ends; the counter and the finish
    // screen show the distance at the end.
    if (m_kmDone) return;
    const eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera) return;
    eng::Vec2 from = transform().position().xy();
    eng::Vec2 to = camera->transform().position().xy();
    // Flat distance without the camera's depth, cut to whole units: 12.9 gives 12.
    m_km = static_cast<int>(eng::Vec2::Distance(from, to));
    if (mt_text) mt_text->text = std::to_string(m_km);
}

void C_MG_Road::FixedUpdate() {
    C_Physics* physics = C_Physics::f_GetUsed();
    // Comes first because it moves the camera, which f_CointKM reads below.
    if (physics) physics->f_Work();
    if (C_BGMuve* set = f_GetBG()) set->f_Work();
    f_CointKM();
    for (C_PreborWork* gauge : c_preborWorks) {
        if (gauge) gauge->f_Work();
    }
    // Acts only beyond cruising speed, so the ramp up from rest is left to C_Physics.
    if (physics && !m_clik && physics->m_speed < C_Physics::kCruiseSpeed) {
        physics->m_speed += kDecay * eng::Time::deltaTime();
    }
}

}  // namespace game

/*
 * Plays the road trip in the loaded game scene, from the menu through the start button to the
 * finish screen and back. The constructor already brings the menu up; Start or StartDriving must
 * follow before the level, its pedals and its gauge are used. Waiting is done in frames of 0.02 s,
 * and pedal touches are only queued, to take effect when the test steps the engine.
 */
#include "game/support/RoadTrip.h"

#include "engine/core/GameObject.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Physics.h"
#include "game/road/C_Win.h"

#include <stdexcept>

namespace testing_support {

RoadTrip::RoadTrip(int width, int height, const std::filesystem::path& dataDir)
    : GameScene(CenterAnswer::Present, width, height, dataDir) {
    LoadAndOpenMenu(kDt);
}

void RoadTrip::Start() {
    // The gate is still open from the menu, so it is closed first; the wait below then cannot take
    // the old flag for the road level's own opening.
    ui().m_clik = false;
    ui().f_Clik(game::E_Button::start);
    if (!StepUntil([&] { return level() == 6 && !manager().isSwitching() && ui().m_clik; }, 600,
                   kDt)) {
        throw std::runtime_error("the road trip never started");
    }
}

void RoadTrip::StartDriving() {
    Start();
    // The gate opens before the pedals are ready, hence a second wait of up to 100 frames, or 2 s.
    if (!StepUntil([&] { return Driving(); }, 100, kDt)) {
        throw std::runtime_error("the pedals never came");
    }
}

void RoadTrip::DriveAgain() {
    Tap(road().c_win->c_button[1]->gameObject(), kDt);
    if (!StepUntil([&] { return Driving() && ui().m_clik; }, 400, kDt)) {
        throw std::runtime_error("drive-again never started a trip");
    }
}

bool RoadTrip::InMenu() {
    // Answers false when time runs out instead of throwing, so the test has to check the result.
    return StepUntil([&] { return level() == 0 && ui().m_clik; }, 400, kDt);
}

bool RoadTrip::Driving() const {
    const game::C_MG_Road* r = game::C_MG_Road::mc_this;
    // A level that exists but is hidden does not count as driving. After that, one pedal that is
    // missing, hidden or without a working collider is enough for false.
    if (!r || !r->gameObject().activeInHierarchy()) return false;
    for (const game::C_Pedal* p : r->c_pedal) {
        if (!p || !p->gameObject().activeInHierarchy() || !p->mc_collider->isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

game::C_MG_Road& RoadTrip::road() const {
    if (!game::C_MG_Road::mc_this) throw std::runtime_error("no road level");
    return *game::C_MG_Road::mc_this;
}

game::C_Physics& RoadTrip::physics() const {
    // Asked for at each call, because the rig in use depends on the car that is shown.
    game::C_Physics* p = game::C_Physics::f_GetUsed();
    if (!p) throw std::runtime_error("the shown car has no rig");
    return *p;
}

game::C_Fuel& RoadTrip::fuel() const {
    if (!game::C_Fuel::mc_this) throw std::runtime_error("no fuel gauge");
    return *game::C_Fuel::mc_this;
}

game::C_Pedal& RoadTrip::pedal(int i) const {
    game::C_Pedal* p = road().c_pedal[static_cast<size_t>(i)];
    if (!p) throw std::runtime_error("no pedal");
    return *p;
}

void RoadTrip::PressPedal(int i, int finger) {
    // The default finger is 1 while Tap uses 0, so a test can tap a button with a pedal held down.
    // Release must name the same finger as the press.
    e->input().QueueTouch({finger, eng::TouchPhase::Began, ScreenOf(pedal(i).gameObject())});
}

void RoadTrip::ReleasePedal(int i, int finger) {
    e->input().QueueTouch({finger, eng::TouchPhase::Ended, ScreenOf(pedal(i).gameObject())});
}

}  // namespace testing_support

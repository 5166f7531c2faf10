#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "game/Autoplay.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/A_Level.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include <algorithm>

namespace {

using testing_support::CenterAnswer;
using testing_support::GameScene;

// Frames the autoplay needs from the start through the four repair levels,
// close-ups and fades included, with room to spare.
constexpr int kToTheDecorFrames = 9000;

// The app's run from its first scene, over the real service layer with no
// server to reach, as the program's tests run it.
struct AppRun : GameScene {
    AppRun() : GameScene(CenterAnswer::Real) { e->LoadScene(0); }
    bool InGarage() {
        auto* manager = game::C_GameMananger::mc_this;
        return manager && manager->f_GetLevelId(manager->a_usedLevel) == 1 &&
               !manager->isSwitching() && manager->a_usedLevel->gameObject().activeSelf();
    }
};

// Error lines of a run, less the service UI's layout lines, which the design
// writes at error level on every orientation it lays out.
int Errors(const eng::LogCapture& log) {
    return log.CountLevel(eng::LogLevel::Error) - log.Count("Layouts: SetOrientation");
}

// The offline start-up and the preloader's fade take this many frames; the
// scripts' frames count from the first.
constexpr int kPreloaderFrames = 54;

TEST(AppTaps, TheOfflineStartUpLoadsTheGameSceneOnTheSameFrameEveryRun) {
    AppRun run;
    run.e.Steps(kPreloaderFrames - 1);
    EXPECT_EQ(run.e->sceneIndex(), 0);
    run.e.Step();
    EXPECT_EQ(run.e->sceneIndex(), 1);
}

TEST(AppTaps, TheScriptedTapsReachTheGarage) {
    auto text = eng::Resources::ReadFile(TG_TEST_FIXTURES_DIR "/menu_to_garage.txt");
    ASSERT_TRUE(text);
    eng::InputScriptResult script = eng::ParseInputScript(*text);
    ASSERT_TRUE(script.ok) << script.error;
    AppRun run;
    run.e->input().SetScript(script.events);
    run.e.Steps(kPreloaderFrames - 1 + 90);
    EXPECT_EQ(game::C_CarController::mc_this->m_idCar, 1);  // the right arrow
    run.e.Steps(90);
    EXPECT_EQ(run.level(), 0);
    run.e.Steps(420);
    EXPECT_TRUE(run.InGarage());
    // Right, then left: back on the first car.
    EXPECT_EQ(game::C_CarController::mc_this->m_idCar, 0);
}

TEST(AppTaps, TheScriptedDragsPlayTheGarageToTheSalon) {
    auto text = eng::Resources::ReadFile(TG_TEST_FIXTURES_DIR "/garage_to_salon.txt");
    ASSERT_TRUE(text);
    eng::InputScriptResult script = eng::ParseInputScript(*text);
    ASSERT_TRUE(script.ok) << script.error;
    eng::LogCapture log;
    AppRun run;
    run.e->input().SetScript(script.events);
    run.e.Steps(kPreloaderFrames - 1 + 1760);
    EXPECT_TRUE(run.InGarage());  // the last tool is let go on this frame
    run.e.Steps(240);
    EXPECT_EQ(run.level(), 2);
    EXPECT_FALSE(run.manager().isSwitching());
    EXPECT_EQ(log.Count("f_ChangeLevel: level 2"), 1);
    EXPECT_EQ(Errors(log), 0);
}

TEST(AppTaps, AutoplayPlaysTheRepairLevelsToTheDecor) {
    eng::LogCapture log;
    AppRun run;
    game::Autoplay autoplay(*run.e);
    run.e->AddSystem(&autoplay);
    std::vector<int> levels;
    auto seen = [&] {
        if (!game::C_GameMananger::mc_this) return false;
        int level = run.level();
        if (level < 0) return false;  // not started yet
        if (levels.empty() || levels.back() != level) levels.push_back(level);
        return level == 5;
    };
    EXPECT_TRUE(run.StepUntil(seen, kToTheDecorFrames));
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Four tools in each repair level; those with several parts take a drag
    // for each (the steering wheel and then its key, each wire end of the
    // transmission, each gear, each bolt and the wrench, a suspension part,
    // the oil can and then its cap, the new bulb).
    EXPECT_EQ(autoplay.drags(), 31);
    EXPECT_EQ(Errors(log), 0);
    run.e->RemoveSystem(&autoplay);
}

// On through the repair and decor levels to the road: it drives three trips
// with the pedals and goes back to the menu, and every coin it collected is in
// the store.
TEST(AppTaps, AutoplayDrivesThreeTripsAndKeepsTheCoins) {
    eng::LogCapture log;
    AppRun run;
    game::Autoplay autoplay(*run.e);
    run.e->AddSystem(&autoplay);
    int trips = 0, coins = 0, tripCoins = 0;
    float fastest = 0;
    bool onRoad = false;
    auto watch = [&] {
        const game::C_MG_Road* road = game::C_MG_Road::mc_this;
        if (!road || !game::C_GameMananger::mc_this) return false;
        const bool now = run.level() == 6 && road->gameObject().activeSelf();
        trips = std::max(trips, run.ui().m_countRoad);
        // A trip's coins are counted once its count drops back (the next
        // trip's reset) or the road is left.
        if (onRoad && (!now || road->m_coint < tripCoins)) coins += tripCoins;
        if (now) {
            tripCoins = road->m_coint;
            if (const game::C_Physics* rig = game::C_Physics::f_GetUsed()) {
                fastest = std::min(fastest, rig->m_speed);
            }
        }
        onRoad = now;
        return trips > 0 && run.level() == 0 && run.ui().m_clik;
    };
    EXPECT_TRUE(run.StepUntil(watch, 20000));
    EXPECT_EQ(trips, 3);
    EXPECT_LT(fastest, -1500);  // it held the gas
    EXPECT_GT(coins, 0);
    EXPECT_EQ(run.e->prefs().GetInt("Coint"), coins);
    EXPECT_EQ(Errors(log), 0);
    run.e->RemoveSystem(&autoplay);
}

// Autoplay runs from the start to the decor, seed after seed (at most 16),
// until the log has shown each of `wanted` as prefix + name + suffix; every
// run ends in the decor without an error. Answers the names seen.
std::set<std::string> PlayedToTheDecor(const std::set<std::string>& wanted,
                                       const std::string& prefix, const std::string& suffix) {
    std::set<std::string> played;
    for (std::uint64_t seed = 1; seed <= 16 && played.size() < wanted.size(); ++seed) {
        SCOPED_TRACE(seed);
        eng::LogCapture log;
        AppRun run;
        run.e->random().Seed(seed);
        game::Autoplay autoplay(*run.e);
        run.e->AddSystem(&autoplay);
        EXPECT_TRUE(run.StepUntil([&] { return game::C_GameMananger::mc_this && run.level() == 5; },
                                  kToTheDecorFrames));
        run.e->RemoveSystem(&autoplay);
        EXPECT_EQ(Errors(log), 0);
        for (const std::string& name : wanted) {
            if (log.Contains(prefix + name + suffix)) played.insert(name);
        }
    }
    return played;
}

// Over a few draws the autoplay meets every surface tool and the pump, and
// plays each to its end: every repair level is left only once its four tools
// are finished.
TEST(AppTaps, AutoplayPlaysEverySurfaceTool) {
    const std::set<std::string> surface = {
        "Garage/Tools/Hammer",       "Garage/Tools/Sponge",    "Garage/Tools/Welding",
        "Garage/Tools/Pump",         "Garage/Tools/Gas",       "Garage/Tools/Tinting",
        "Salon/Tools/Rag",           "Motor/Tools/Washing",    "Motor/Tools/HammerMotor",
        "Motor/Tools/BrushMotor",    "Bottom/Tools/Corrosion", "Bottom/Tools/MudBottom",
        "Bottom/Tools/WeldingBottom"};
    EXPECT_EQ(PlayedToTheDecor(surface, "of 'Levels/Repair/", "'"), surface);
}

// The fixtures and both scanners, each played through its close-up (the new
// bulb carried in, a lamp switched, a wire end tapped): a level moves on
// only when its four tools are finished.
TEST(AppTaps, AutoplayPlaysTheElectricsAndTheScanners) {
    const std::set<std::string> electrics = {"Salon/Tools/Fixtures/CloseUp/Socket/Bulb'",
                                             "Salon/Tools/ElectricianCloseUp/Lamp_",
                                             "Bottom/Tools/RengenCloseUp/Wire"};
    EXPECT_EQ(PlayedToTheDecor(electrics, "'Levels/Repair/", ""), electrics);
}

// Over a few draws the autoplay meets every fitted-parts tool and plays it to
// its end: the last patch, gear and suspension part carried, the wrench held
// on the bolts, and each level left only once its four tools are finished.
TEST(AppTaps, AutoplayPlaysEveryFittedTool) {
    // The last move each tool needs, as the autoplay logs it.
    const std::set<std::string> fitted = {
        "Garage/Tools/Pathches/Patch_1", "Motor/Tools/Wrench", "Motor/Tools/Gear/CloseUp/Gear_3",
        "Bottom/Tools/WrenchBottom", "Bottom/Tools/Suspension/Shock"};
    std::set<std::string> played;
    for (std::uint64_t seed = 1; seed <= 16 && played.size() < fitted.size(); ++seed) {
        SCOPED_TRACE(seed);
        eng::LogCapture log;
        AppRun run;
        run.e->random().Seed(seed);
        game::Autoplay autoplay(*run.e);
        run.e->AddSystem(&autoplay);
        EXPECT_TRUE(
            run.StepUntil([&] { return game::C_GameMananger::mc_this && run.level() == 5; }, 9000));
        run.e->RemoveSystem(&autoplay);
        EXPECT_EQ(Errors(log), 0);
        for (const std::string& move : fitted) {
            if (log.Contains("of 'Levels/Repair/" + move + "'")) played.insert(move);
        }
    }
    EXPECT_EQ(played, fitted);
}

TEST(AppTaps, AutoplayBuysTheCarItHasTheCoinsForAndDrivesIt) {
    AppRun run;
    run.e->prefs().SetInt("Coint", 150);
    game::Autoplay autoplay(*run.e);
    run.e->AddSystem(&autoplay);
    EXPECT_TRUE(run.StepUntil([&] { return run.InGarage(); }, 900));
    auto& cars = *game::C_CarController::mc_this;
    EXPECT_EQ(cars.m_idCar, 1);
    EXPECT_TRUE(cars.f_GetOpenCar());
    EXPECT_EQ(game::C_Coint::mc_this->m_coint, 150 - cars.m_carPrice[1]);
    run.e->RemoveSystem(&autoplay);
}

}  // namespace

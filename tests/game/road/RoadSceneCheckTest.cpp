/*
 * Runs the road scene check twice on one loaded scene. The untouched scene must give 0 and log
 * nothing; then references are broken on the live objects, without a reload, and the same check
 * must return the expected count and log texts that name the broken places.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/road/RoadSceneCheck.h"
#include "game/support/GameScene.h"

#include <gtest/gtest.h>

namespace {

TEST(RoadSceneCheck, TheShippedSceneIsCleanAndBadDataIsNamed) {
    eng::LogCapture log;
    testing_support::GameScene g;
    g.LoadAndOpenMenu();
    EXPECT_EQ(log.Count("RoadScene: "), 0);
    game::C_MG_Road& road = *game::C_MG_Road::mc_this;
    ASSERT_EQ(game::CheckRoadScene(road), 0);

    std::vector<game::C_Car*>& cars = game::C_CarController::mc_this->c_car;
    road.c_bgMuve[1] = nullptr;
    // Copying the neighbour keeps the slot filled, so this case is about a missing kind of gauge
    // and not about an empty entry.
    road.c_preborWorks[0] = road.c_preborWorks[1];  // two speedometers
    road.mt_flag = nullptr;
    road.mg_particle = nullptr;
    cars[1]->c_phisics = nullptr;
    cars[2]->c_phisics->mc_colliderEneblet = nullptr;
    log.Clear();
    // The count is higher than the six texts looked for below, so it also catches a change in
    // findings that those texts would not show.
    EXPECT_EQ(game::CheckRoadScene(road), 8);
    for (const char* line : {
             "RoadScene: C_MG_Road.c_bgMuve[1] is empty",
             "RoadScene: C_MG_Road.c_preborWorks has no fuel gauge (C_Fuel)",
             "RoadScene: C_MG_Road.mt_flag is not set",
             "RoadScene: car 'Cars/Car_1' has no physics rig (c_phisics); it stands still",
             "RoadScene: car 'Cars/Car_2': no body outline (mc_colliderEneblet",
             "RoadScene: car 'Cars/Car_0' has no puff, and C_MG_Road.mg_particle is not set",
         }) {
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, line)) << line;
    }
}

}  // namespace

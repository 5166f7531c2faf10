#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/Autoplay.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CenterAnswer;
using testing_support::GameScene;
using testing_support::TempDir;

// A tour photographs every screen once, drives one trip and quits back in the
// menu. Nothing draws here, so the requests are collected as a backend would.
TEST(AutoplayTour, PhotographsEveryScreenOnceAndQuitsAfterOneTrip) {
    TempDir shots;
    eng::LogCapture log;
    GameScene run(CenterAnswer::Insta);
    run.e->LoadScene(0);
    game::Autoplay autoplay(*run.e);
    autoplay.SetTour(shots.path());
    run.e->AddSystem(&autoplay);
    std::vector<std::string> names;
    int frames = 0;
    for (; frames < 20000 && !run.e->quitRequested(); ++frames) {
        run.e.Step();
        for (const std::string& path : run.e->TakeScreenshotRequests()) {
            names.push_back(std::filesystem::path(path).filename().string());
            EXPECT_EQ(std::filesystem::path(path).parent_path(), shots.path());
        }
    }
    run.e->RemoveSystem(&autoplay);
    EXPECT_TRUE(run.e->quitRequested()) << "still touring after " << frames << " frames";
    EXPECT_EQ(names,
              (std::vector<std::string>{"01-menu.png", "02-garage.png", "03-salon.png",
                                        "04-motor.png", "05-underbody.png", "06-decor.png",
                                        "07-road.png", "08-finish.png", "09-menu-again.png"}));
    EXPECT_EQ(log.Count("f_ChangeLevel: level 6"), 1);  // one trip only
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace

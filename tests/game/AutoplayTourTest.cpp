#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Autoplay.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::CenterAnswer;
using testing_support::GameScene;
using testing_support::TempDir;

// A tour photographs every screen once and every tool at work, turns the
// screen for the road, drives one trip and quits back in the menu. Nothing
// draws here, so the requests are collected as a backend would.
TEST(AutoplayTour, PhotographsEveryScreenAndToolAndQuitsAfterOneTrip) {
    TempDir shots;
    eng::LogCapture log;
    GameScene run(CenterAnswer::Insta);
    run.e->LoadScene(0);
    game::Autoplay autoplay(*run.e);
    autoplay.SetTour(shots.path());
    run.e->AddSystem(&autoplay);
    const int width = run.e->screen().width, height = run.e->screen().height;
    ASSERT_GT(width, height);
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
    // Numbered in the order taken; every screen once, each repair level's four
    // tools at work after it, the road and the finish in both orientations.
    std::vector<std::string> screens;
    std::map<std::string, std::set<std::string>> tools;
    for (size_t i = 0; i < names.size(); ++i) {
        char number[24];
        std::snprintf(number, sizeof number, "%02zu-", i + 1);
        ASSERT_EQ(names[i].rfind(number, 0), 0u) << names[i];
        std::string name = names[i].substr(3, names[i].size() - 3 - 4);
        const size_t dash = name.find('-');
        const std::string screen = name.substr(0, dash);
        if (dash != std::string::npos && screen != "road" && screen != "finish" &&
            screen != "menu") {
            EXPECT_EQ(screens.back(), screen) << names[i] << " is not taken on its own level";
            tools[screen].insert(name.substr(dash + 1));
        } else {
            screens.push_back(name);
        }
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"menu", "garage", "salon", "motor", "underbody",
                                                 "decor", "road", "road-portrait", "finish",
                                                 "finish-portrait", "menu-again"}));
    for (const char* level : {"garage", "salon", "motor", "underbody"})
        EXPECT_EQ(tools[level].size(), 4u) << level;
    // Turned back after each portrait shot.
    EXPECT_EQ(run.e->screen().width, width);
    EXPECT_EQ(run.e->screen().height, height);
    EXPECT_EQ(log.Count("f_ChangeLevel: level 6"), 1);  // one trip only
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace

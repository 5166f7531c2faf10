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

struct Shape {
    int width, height;
};

class AutoplayTourShape : public testing::TestWithParam<Shape> {};

// A tour photographs every screen once and every tool at work, turns the
// screen for each repair level's tool bar and first tool at work, the road
// and the finish, drives one trip and quits back in the menu; in every window
// shape each level is played to its end with every touch on the screen.
// Nothing draws here, so the requests are collected as a backend would.
TEST_P(AutoplayTourShape, PhotographsEveryScreenAndToolWithEveryTouchOnScreen) {
    const Shape shape = GetParam();
    TempDir shots;
    eng::LogCapture log;
    GameScene run(CenterAnswer::Insta, shape.width, shape.height);
    run.e->LoadScene(0);
    game::Autoplay autoplay(*run.e);
    autoplay.SetTour(shots.path());
    run.e->AddSystem(&autoplay);
    const std::string turnedSuffix = shape.width > shape.height ? "-portrait" : "-landscape";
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
    EXPECT_EQ(run.e->exitCode(), 0);
    EXPECT_EQ(autoplay.offScreenTouches(), 0);
    // Numbered in the order taken; every screen once, each repair level's four
    // tools at work after it; turned shots right after the shot they turn.
    std::vector<std::string> screens;
    std::map<std::string, std::set<std::string>> tools;
    std::vector<std::string> turned;
    std::string previous;
    for (size_t i = 0; i < names.size(); ++i) {
        char number[24];
        std::snprintf(number, sizeof number, "%02zu-", i + 1);
        ASSERT_EQ(names[i].rfind(number, 0), 0u) << names[i];
        std::string name = names[i].substr(3, names[i].size() - 3 - 4);
        if (name.size() > turnedSuffix.size() &&
            name.compare(name.size() - turnedSuffix.size(), turnedSuffix.size(), turnedSuffix) ==
                0) {
            name.resize(name.size() - turnedSuffix.size());
            EXPECT_EQ(name, previous) << names[i] << " does not follow its upright shot";
            turned.push_back(name);
            continue;
        }
        previous = name;
        const size_t dash = name.find('-');
        const std::string screen = name.substr(0, dash);
        if (dash != std::string::npos && screen != "menu") {
            EXPECT_EQ(screens.back(), screen) << names[i] << " is not taken on its own level";
            tools[screen].insert(name.substr(dash + 1));
        } else {
            screens.push_back(name);
        }
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"menu", "garage", "salon", "motor", "underbody",
                                                 "decor", "road", "finish", "menu-again"}));
    for (const char* level : {"garage", "salon", "motor", "underbody"})
        EXPECT_EQ(tools[level].size(), 4u) << level;
    // Each repair level's tool bar and a tool at work, the road and the finish.
    ASSERT_EQ(turned.size(), 10u);
    for (size_t level = 0; level < 4; ++level) {
        EXPECT_EQ(turned[2 * level], screens[level + 1]);
        EXPECT_EQ(turned[2 * level + 1].rfind(screens[level + 1] + "-", 0), 0u);
    }
    EXPECT_EQ(turned[8], "road");
    EXPECT_EQ(turned[9], "finish");
    // Turned back after each turned shot.
    EXPECT_EQ(run.e->screen().width, shape.width);
    EXPECT_EQ(run.e->screen().height, shape.height);
    EXPECT_EQ(log.Count("f_ChangeLevel: level 6"), 1);  // one trip only
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

// A phone held upright and sideways, a tall and a wide one.
INSTANTIATE_TEST_SUITE_P(WindowShapes, AutoplayTourShape,
                         testing::Values(Shape{1280, 720}, Shape{720, 1280}, Shape{1080, 2340},
                                         Shape{2340, 1080}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

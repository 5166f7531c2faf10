/*
 * Follows the game's start and its level switches frame by frame. The start waits for the service
 * center's answer, initialises the parts in a fixed order and opens level 0. A switch runs the old
 * level's leave, then the fade to black, then the exchange of levels, then the fade back, and a
 * second request during it is dropped. Call order is read from the global list g_gameCalls, which
 * the recorders fill; they must be registered before the scene is loaded.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/A_Level.h"
#include "game/core/C_Fader.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/support/GameScene.h"
#include "game/support/Recorders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::CenterAnswer;
using testing_support::g_gameCalls;
using testing_support::GameScene;

// 1/16 s is exact in ticks and in float, so step sums hit 1 exactly.
constexpr double kDt = 1.0 / 16;

int CountOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(GameManangerStart, ByServiceAnswer) {
    struct Case {
        CenterAnswer answer;
        int initAfterFrames;  // -1: never
        const char* errorLine;
    };
    const Case cases[] = {
        {CenterAnswer::Present, 1, nullptr},
        {CenterAnswer::Insta, 2, nullptr},
        {CenterAnswer::AlreadyInstalled, 2, nullptr},
        {CenterAnswer::Error, -1, "C_GameMananger: OnZeloResult: ERROR : _eZeloResult = _ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        eng::LogCapture log;
        GameScene g(c.answer);
        g.Load();
        // The loop below asks this before the first step, so a manager that is not there yet has
        // to count as not initialised.
        auto init = [] {
            return game::C_GameMananger::mc_this && game::C_GameMananger::mc_this->isInit();
        };
        int frames = 0;
        // The limit of 40 frames, 2.5 s, ends the error row, where the start never completes; the
        // count is then replaced by -1.
        while (frames < 40 && !init()) {
            g.e.Step(kDt);
            ++frames;
        }
        EXPECT_EQ(g.manager().isInit() ? frames : -1, c.initAfterFrames);
        // A center that is already present is used as it is; for the other answers the game asks
        // for one to be created, once.
        EXPECT_EQ(g.service.creates, c.answer == CenterAnswer::Present ? 0 : 1);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), c.errorLine ? 1 : 0);
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.errorLine));
            // Idle: no level, the gate closed, nothing to tap.
            EXPECT_EQ(g.manager().a_usedLevel, nullptr);
            EXPECT_FALSE(g.e->Find("Levels/Start")->activeSelf());
        } else {
            EXPECT_EQ(g.level(), 0);
        }
    }
}

TEST(GameManangerStart, ASilentCenterIsLoggedOnceAfterTheWait) {
    eng::LogCapture log;
    GameScene g(CenterAnswer::Never);
    g.Load();
    g.e.Step(kDt);
    double start = g.e->clock().Time();
    // The two loops enclose a wait of 10 s. In frames of 1/16 s the first stops at 9.9375 s, when
    // nothing may be logged yet, and the second at 10.125 s, when the message must be there.
    while (g.e->clock().Time() - start < 9.9)
        g.e.Step(kDt);
    EXPECT_FALSE(log.Contains("no answer from the service center"));
    while (g.e->clock().Time() - start < 10.1)
        g.e.Step(kDt);
    // Another 6.25 s without an answer, to show that the message is not repeated.
    g.e.Steps(100, kDt);
    EXPECT_EQ(log.Count("C_GameMananger: Start: ERROR : no answer from the service center"), 1);
    EXPECT_FALSE(g.manager().isInit());
}

TEST(GameManangerStart, InitialisesInOrder) {
    GameScene g;
    testing_support::RegisterRecorders(g.e->registry());
    // The service writes into the same list as the recorders, so its StartingFrom50 can be placed
    // in order against the game's own calls.
    g.service.sink = &g_gameCalls;
    g.Load();
    g.e.Step(kDt);
    const std::vector<std::string> expected = {
        "StartingFrom50", "sound.f_Init", "particle.f_Init",   "help.f_Init",
        "fader.f_Init",   "ui.f_Init",    "cars.f_Init",       "Start.f_Init",
        "Garage.f_Init",  "Salon.f_Init", "Motor.f_Init",      "Bottom.f_Init",
        "Decor.f_Init",   "Road.f_Init",  "Start.f_ActivLevel"};
    EXPECT_EQ(g_gameCalls, expected);

    // The service fader's end shows the banner and its strip.
    ASSERT_TRUE(g.service.fader.pending);
    // Runs the stored callback by hand, in place of the service fader reaching its end.
    g.service.fader.pending();
    // Only the last two entries are compared, as the service may have recorded other calls before
    // them.
    EXPECT_EQ(std::vector<std::string>(g.service.calls.end() - 2, g.service.calls.end()),
              (std::vector<std::string>{"BannerShow", "BannerSetFon(true)"}));
}

// Frames until `done`, stepping kDt; -1 after `max`.
int FramesUntil(GameScene& g, const std::function<bool()>& done, int max = 200) {
    // The condition is tested before each step, so one that already holds gives 0 and moves no
    // time.
    for (int frames = 0; frames <= max; ++frames) {
        if (done()) return frames;
        g.e.Step(kDt);
    }
    return -1;
}

TEST(GameManangerSwitch, Timeline) {
    GameScene g;
    testing_support::RegisterRecorders(g.e->registry());
    g.LoadAndOpenMenu(kDt);
    auto& manager = g.manager();
    // The cast succeeds only if the scene was built with the recording levels, that is, if they
    // were registered before the load.
    auto* road =
        dynamic_cast<testing_support::RecordedLevel<game::C_MG_Road>*>(manager.a_levels[6]);
    ASSERT_NE(road, nullptr);
    // Gives the road's leave a known length; the frame counts below depend on it.
    road->leaveSeconds = 1;
    manager.f_ChoiseLevel(6);
    ASSERT_NE(FramesUntil(g, [&] { return !manager.isSwitching(); }), -1);
    g.e.Steps(40, kDt);  // the fade back ends

    // Leaving the road takes 1 s: the fader starts only then, 16 frames later.
    game::C_Fader& fader = *game::C_Fader::mc_this;
    g_gameCalls.clear();
    manager.f_ChoiseLevel(0);
    EXPECT_EQ(g_gameCalls, std::vector<std::string>{"Road.IEDiactivLevel"});
    EXPECT_EQ(manager.a_usedLevel, road);
    // After 15 frames, 0.9375 s, the leave is still running. The 16th completes the second, and in
    // that same frame the fader is switched on.
    g.e.Steps(15, kDt);
    EXPECT_FALSE(fader.gameObject().activeSelf());
    g.e.Step(kDt);
    EXPECT_TRUE(fader.m_isOn);
    // a_usedLevel names the new level from here on, although its f_ActivLevel runs only at black.
    EXPECT_EQ(manager.a_usedLevel, manager.a_levels[0]);

    // Show the other cars too: the switch must hide them all.
    for (game::C_Car* car : game::C_CarController::mc_this->c_car)
        car->gameObject().SetActive(true);

    // 16 frames of fading reach 1; the switch runs on the next.
    g.e.Steps(16, kDt);
    EXPECT_EQ(CountOf(g_gameCalls, "Start.f_ActivLevel"), 0);
    EXPECT_FLOAT_EQ(fader.alpha(), 1);
    g.e.Step(kDt);
    // Skips the two calls recorded before black, the first of which is the road's leave. What
    // remains shows that all levels are initialised again before the new one is activated.
    std::vector<std::string> atBlack(g_gameCalls.begin() + 2, g_gameCalls.end());
    EXPECT_EQ(atBlack, (std::vector<std::string>{"Start.f_Init", "Garage.f_Init", "Salon.f_Init",
                                                 "Motor.f_Init", "Bottom.f_Init", "Decor.f_Init",
                                                 "Road.f_Init", "Start.f_ActivLevel"}));
    for (game::C_Car* car : game::C_CarController::mc_this->c_car) {
        EXPECT_FALSE(car->gameObject().activeSelf()) << car->gameObject().name();
    }
    EXPECT_FALSE(road->gameObject().activeSelf());
    EXPECT_TRUE(manager.a_levels[0]->gameObject().activeSelf());
    // Interstitials off: the fade back starts in the same frame.
    EXPECT_FALSE(fader.m_isOn);
    // One for each switch: to the road and back to the menu.
    EXPECT_EQ(g.service.ads.interstitials, 2);
    EXPECT_EQ(g.ui().m_countRoad, 0);
}

TEST(GameManangerSwitch, ToTheGarageShowsOnlyTheCarToRepair) {
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    auto& cars = *game::C_CarController::mc_this;
    // Shows all cars first, so that a hidden one proves the switch hid it.
    for (game::C_Car* car : cars.c_car)
        car->gameObject().SetActive(true);
    g.manager().f_ChoiseLevel(1);
    ASSERT_NE(FramesUntil(g, [&] { return !g.manager().isSwitching(); }), -1);
    for (game::C_Car* car : cars.c_car) {
        EXPECT_EQ(car->gameObject().activeSelf(), car == cars.c_usedCar)
            << car->gameObject().name();
    }
}

// The frame (since the first tap) at which the garage level was activated.
int GarageFrame(bool secondTap, int* changes) {
    eng::LogCapture log;
    GameScene g;
    g.LoadAndOpenMenu();
    g.e.Steps(30);  // the car has popped in
    game::C_Car* car = game::C_CarController::mc_this->c_usedCar;
    g.Tap(car->gameObject());
    // The tap above counts as two frames, just as the second tap does below, which keeps the
    // results of both runs comparable.
    int frame = 2;
    // a_usedLevel names the garage from the end of the menu's leave on.
    auto switched = [&] { return g.level() == 1 && !g.manager().isSwitching(); };
    for (; frame < 300 && !switched(); ++frame) {
        // Frame 45 lies within the switch, as the check on isSwitching confirms; a tap outside it
        // would not test the drop.
        if (secondTap && frame == 45) {
            EXPECT_TRUE(g.manager().isSwitching());
            g.Tap(car->gameObject());
            frame += 2;
        }
        g.e.Step();
    }
    *changes = log.Count("f_ChangeLevel: level 1");
    if (secondTap) {
        EXPECT_EQ(log.Count("f_ChoiseLevel: 1 dropped: a switch is under way"), 1);
    }
    // Time enough for a wrongly kept second request to show itself; the level must still be 1.
    g.e.Steps(120);
    EXPECT_EQ(g.level(), 1);
    return frame;
}

TEST(GameManangerSwitch, ASecondTapDuringTheSwitchIsDropped) {
    int onceChanges = 0, twiceChanges = 0;
    int once = GarageFrame(false, &onceChanges);
    int twice = GarageFrame(true, &twiceChanges);
    EXPECT_EQ(onceChanges, 1);
    EXPECT_EQ(twiceChanges, 1);
    // The first request wins, on time: the fade does not start again.
    EXPECT_EQ(twice, once);
}

TEST(GameManangerSwitch, BadRequestsChangeNothing) {
    eng::LogCapture log;
    {
        // The center never answers here, so the manager stays uninitialised and has to ignore the
        // request.
        GameScene g(CenterAnswer::Never);
        g.Load();
        g.e.Step();
        g.manager().f_ChoiseLevel(1);  // before the game has started
        EXPECT_FALSE(g.manager().isSwitching());
    }
    GameScene started;
    started.LoadAndOpenMenu();
    // The levels are numbered 0 to 6, so 7 and -1 are the nearest values outside. They account for
    // both logged errors; the early request above adds none of this kind.
    started.manager().f_ChoiseLevel(7);
    started.manager().f_ChoiseLevel(-1);
    EXPECT_FALSE(started.manager().isSwitching());
    EXPECT_EQ(log.Count("f_ChoiseLevel: ERROR : no level"), 2);
    EXPECT_EQ(started.level(), 0);
}

}  // namespace

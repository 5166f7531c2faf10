/*
 * Drives whole trips and checks that speed, fuel, distance, coins and the finish screen agree with
 * each other. The speed test takes one trip through a table of pedal phases, while the trip tests
 * let the fuel run out and then wait for the finish screen. Counted has to be true before
 * ReadFinish is used, since the numbers are still running up until then. Coins are followed
 * through the trip's own count, the finish screen and the saved total.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/road/C_BGSection.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Physics.h"
#include "game/road/C_Win.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testing_support::RoadTrip;
constexpr double kDt = RoadTrip::kDt;

TEST(C_MG_RoadSpeed, OneTableAtAFixedFrameTime) {
    enum Pedal { none, gas, brake };
    struct Phase {
        const char* what;
        Pedal pedal;
        // Counted from the end of the phase before, so each row builds on the speed the last one
        // left.
        double seconds;
        // The speed expected at the end of the phase; forward is negative. After the gas, -2008
        // comes back by 100 a second for 7.5 s to about -1258, within 25 of -1250.
        float speed, tolerance;
        bool fuelOut = false;
    };
    // One trip, phase after phase; speeds in degrees per second.
    const Phase phases[] = {
        {"rolling up, not there yet", none, 0.4, -400, 20},
        {"cruise reached after about 0.5 s", none, 0.2, -500, 20},
        {"and kept", none, 5, -500, 2},
        {"gas: not yet at the top after 1.4 s", gas, 1.4, -1880, 25},
        {"at the top after 1.5 s, and kept inside", gas, 1, -2008, 10},
        {"released: back by 100 a second", none, 7.5, -1250, 25},
        {"back at cruise after 15 s", none, 8, -500, 2},
        // A finger's first frame only presses the pedal down.
        {"a brake press at cruise first puts it inside", brake, 2 * kDt, -501, 0.5f},
        {"the press after that moves it", brake, kDt, -481, 0.5f},
        {"fuel out: the gas is ignored, 1000 a second to rest", gas, 0.3, -200, 25, true},
        {"exactly at rest after -speed / 1000 s", gas, 0.3, 0, 0, true},
        {"and stays there", none, 2, 0, 0, true},
    };
    RoadTrip t;
    t.Start();
    t.fuel().m_fuelRnd = 0;  // the fuel runs out when the table says
    Pedal held = none;
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.what);
        // Puts the fuel just past empty. Once m_done is set, the later rows leave it alone.
        if (p.fuelOut && !t.fuel().m_done) t.fuel().m_fuel = game::C_Fuel::kEmpty + 1;
        // Rows with the same pedal share one press, so the second brake row continues the first.
        // On a change, the old pedal is released before the new one goes down.
        if (p.pedal != held) {
            if (held != none) t.ReleasePedal(held == gas ? 0 : 1);
            if (p.pedal != none) t.PressPedal(p.pedal == gas ? 0 : 1);
            held = p.pedal;
        }
        // Taking off half a frame keeps rounding in the summed time from adding or losing a step:
        // 2 * kDt gives a limit 1.5 frames away, and the loop takes exactly two steps.
        const double until = t.e->clock().Time() + p.seconds - kDt / 2;
        while (t.e->clock().Time() < until)
            t.e.Step(kDt);
        EXPECT_NEAR(t.physics().m_speed, p.speed, p.tolerance);
        // Not checked once the fuel is out, when a pedal may still be held but is ignored.
        if (!p.fuelOut) {
            EXPECT_EQ(t.road().m_clik, p.pedal != none);
        }
        if (p.fuelOut && p.tolerance == 0) {
            EXPECT_EQ(t.physics().m_speed, 0.0f);
        }
    }
}

// What the finish screen shows when its count-up has ended.
struct Finish {
    int km = 0, coint = 0;
    std::string kmText, cointText;
    bool back = false, again = false;
};

// Returns copies, so the values can still be compared after further steps. Their order has to
// match the fields of Finish.
Finish ReadFinish(const game::C_Win& win) {
    return {win.m_km,
            win.m_coint,
            win.mt_textKM->text,
            win.mt_textCoint->text,
            win.c_button[0]->gameObject().activeSelf(),
            win.c_button[1]->gameObject().activeSelf()};
}

// The count-up has ended and the buttons have popped in.
bool Counted(const game::C_Win& win) {
    // The back button stands for both, because it is offered after each trip, while the other one
    // is missing after the third.
    const game::C_Button& back = *win.c_button[0];
    return back.mc_collider->isActiveAndEnabled() && game::C_UI::mc_this->m_clik;
}

TEST(C_MG_RoadTrip, EndedByTheFuelAloneWithWhatWasCounted) {
    RoadTrip t;
    const int stored = game::C_Coint::mc_this->m_coint;
    // Waits only until the road of level 6 is active, so that the steps counted below begin with
    // the level's own.
    t.ui().f_Clik(game::E_Button::start);
    ASSERT_TRUE(
        t.StepUntil([&] { return t.level() == 6 && t.road().isActiveAndEnabled(); }, 300, kDt));
    // The fuel burns from the first physics step of the level, at the trip's
    // rate; fuel cans give some back.
    game::C_Fuel& fuel = t.fuel();
    const float rate = fuel.m_fuelRnd * static_cast<float>(kDt);
    int steps = 0, coinsArrived = 0;
    float given = 0, last = fuel.m_fuel;
    int lastCoint = 0;
    // The limit keeps the loop from running forever if the fuel does not end; the assert after it
    // reports that case.
    while (!fuel.m_done && steps < 5000) {
        t.e.Step(kDt);
        ++steps;
        // A plain step adds rate. If the fuel rises by less, a can gave back the difference: from
        // 50 at a rate of 0.1, a reading of 40.1 means 10 given. Half a rate of margin keeps
        // rounding from counting as a gift.
        if (fuel.m_fuel < last + rate / 2) given += last + rate - fuel.m_fuel;
        last = fuel.m_fuel;
        // Each step in which the trip's count changes is taken as one coin arriving, worth 10 in
        // the check further down.
        if (t.road().m_coint != lastCoint) ++coinsArrived;
        lastCoint = t.road().m_coint;
    }
    ASSERT_TRUE(fuel.m_done);
    // The two checks work as a pair. The second asks the same of one step fewer, which places the
    // net fuel burnt between kEmpty and kEmpty + rate: the trip ended on the step that reached
    // empty, neither earlier nor later.
    EXPECT_NEAR(static_cast<float>(steps) * rate - given, game::C_Fuel::kEmpty, rate);
    EXPECT_NEAR(static_cast<float>(steps - 1) * rate - given, game::C_Fuel::kEmpty, rate);

    // The car rolls to rest at 1000 a second, vanishes in the puff, and the
    // finish screen comes half a second later.
    game::C_Physics& physics = t.physics();
    const double out = t.e->clock().Time();
    // The speed is negative, hence the sign: -500 takes half a second to come to rest, -2000 two
    // seconds.
    const double rest = -static_cast<double>(physics.m_speed) / 1000;
    ASSERT_TRUE(t.StepUntil([&] { return physics.m_speed == 0; }, 200, kDt));
    EXPECT_NEAR(t.e->clock().Time() - out, rest, 2 * kDt);
    // The car is hidden only after the speed has been seen at zero, so one more step is needed.
    t.e.Step(kDt);
    EXPECT_FALSE(physics.mg_car->activeSelf());
    EXPECT_TRUE(t.road().mg_particle->activeSelf());
    const double stopped = t.e->clock().Time();
    game::C_Win& win = *t.road().c_win;
    ASSERT_TRUE(t.StepUntil([&] { return win.gameObject().activeSelf(); }, 100, kDt));
    EXPECT_NEAR(t.e->clock().Time() - stopped, 0.5, 2 * kDt);
    EXPECT_FALSE(t.pedal(0).gameObject().activeSelf());

    ASSERT_TRUE(t.StepUntil([&] { return Counted(win); }, 200, kDt));
    const Finish shown = ReadFinish(win);
    EXPECT_GT(t.road().m_km, 0);
    EXPECT_GT(t.road().m_coint, 0);
    EXPECT_EQ(shown.km, t.road().m_km);
    EXPECT_EQ(shown.kmText, std::to_string(t.road().m_km));
    EXPECT_EQ(shown.coint, t.road().m_coint);
    EXPECT_EQ(shown.cointText, std::to_string(t.road().m_coint));
    EXPECT_EQ(t.road().m_coint, 10 * coinsArrived);
    EXPECT_EQ(t.e->prefs().GetInt("Coint"), stored + t.road().m_coint);
    EXPECT_TRUE(shown.back);
    EXPECT_TRUE(shown.again);
    // At rest nothing creeps: the distance and the scenery stay.
    const eng::Vec3 section = t.road().f_GetBG()->c_bgBack[0]->transform().position();
    t.e.Steps(50, kDt);
    EXPECT_EQ(t.road().f_GetBG()->c_bgBack[0]->transform().position(), section);
    EXPECT_EQ(win.m_km, shown.km);
}

// The distance counter of the trip and the finish screen show one value,
// also when the screen turns on the finish screen and the camera, with a view
// of another width, takes up another place behind the car.
TEST(C_MG_RoadTrip, CounterAndFinishShowOneDistance) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(width);
        RoadTrip t(width, height);
        t.ui().f_Clik(game::E_Button::start);
        ASSERT_TRUE(
            t.StepUntil([&] { return t.level() == 6 && t.road().isActiveAndEnabled(); }, 300, kDt));
        game::C_Win& win = *t.road().c_win;
        // The fuel burns at the trip's own rate here, not at one set by the test, hence the wide
        // limit of 6000 steps.
        ASSERT_TRUE(t.StepUntil([&] { return Counted(win); }, 6000, kDt));
        EXPECT_EQ(win.mt_textKM->text, t.road().mt_text->text);
        // Swaps width and height only after the count-up has ended, so a change in either text can
        // only come from the turn.
        t.e->screen().SetSize(height, width);
        t.e.Steps(100, kDt);
        EXPECT_EQ(win.mt_textKM->text, t.road().mt_text->text);
        EXPECT_EQ(win.mt_textKM->text, std::to_string(t.road().m_km));
    }
}

TEST(C_MG_RoadTrip, DriveAgainAfterTheFirstTwoTripsNotTheThird) {
    RoadTrip t;
    const int stored = game::C_Coint::mc_this->m_coint;
    int total = 0;
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        // The third trip can still be started this way, because the button for it is offered after
        // the second.
        if (trip == 1) {
            t.Start();
        } else {
            t.DriveAgain();
        }
        EXPECT_EQ(t.ui().m_countRoad, trip);
        t.fuel().m_fuelRnd = 45;  // four seconds of driving
        game::C_Win& win = *t.road().c_win;
        ASSERT_TRUE(t.StepUntil([&] { return Counted(win); }, 800, kDt));
        // Added up trip by trip, because the road's count covers one trip while the totals at the
        // end cover all three.
        total += t.road().m_coint;
        Finish shown = ReadFinish(win);
        EXPECT_TRUE(shown.back);
        EXPECT_EQ(shown.again, trip < 3);
    }
    // Back to the menu; the hide plays the win sound again.
    t.Tap(t.road().c_win->c_button[0]->gameObject(), kDt);
    ASSERT_TRUE(t.StepUntil([&] { return t.manager().isSwitching(); }, 50, kDt));
    // The sound may be on either channel, so both are searched, and this is done while the level
    // is still switching, before the steps into the menu go by.
    const eng::AudioSource* channels[] = {game::C_Sound::mc_this->ma_other,
                                          game::C_Sound::mc_this->ma_otherNext};
    bool win = false;
    for (const eng::AudioSource* c : channels)
        win |= c->isPlaying() && c->playingClip().path() == "Sound/Road/Win";
    EXPECT_TRUE(win);
    ASSERT_TRUE(t.InMenu());
    // Back at zero in the menu, so the next start counts as the first trip again.
    EXPECT_EQ(t.ui().m_countRoad, 0);
    EXPECT_EQ(game::C_Coint::mc_this->m_coint, stored + total);
    EXPECT_EQ(t.e->prefs().GetInt("Coint"), stored + total);
}

}  // namespace

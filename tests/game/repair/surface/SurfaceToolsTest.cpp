#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Help.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/surface/C_Brush.h"
#include "game/repair/surface/C_Gas.h"
#include "game/repair/surface/C_Hammer.h"
#include "game/repair/surface/C_Spray.h"
#include "game/repair/surface/C_Washing.h"
#include "game/repair/surface/C_Welding.h"
#include "game/repair/surface/SurfaceScene.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::SurfaceScene;

bool Emitting(const eng::ParticleSystem* p) {
    return p && p->emission.enabled;
}

// The tool's own effects (particles, motion, water) are running.
using Effects = std::function<bool(game::C_Instrument&)>;

template <class T>
Effects Of(std::function<bool(T&)> on) {
    return [on](game::C_Instrument& tool) { return on(dynamic_cast<T&>(tool)); };
}

struct Tool {
    int level;
    const char* name;
    const char* loop;  // the working noise on the looping channel; null: none
    Effects effects;   // null: none of its own
    bool whileHeld;    // the effects run from pick-up to release, over a fault or not
};

const Effects kHammer =
    Of<game::C_Hammer>([](game::C_Hammer& t) { return t.mt_hammer->localScale().x > 1.001f; });
const Effects kBrush = Of<game::C_Brush>(
    [](game::C_Brush& t) { return Emitting(t.mp_particle) && t.ma_anim->enabled(); });
const Effects kWelder = Of<game::C_Welding>(
    [](game::C_Welding& t) { return Emitting(t.mp_light) && Emitting(t.mp_star); });
const Effects kSpray = Of<game::C_Spray>([](game::C_Spray& t) { return Emitting(t.mp_particle); });
const Effects kGas = Of<game::C_Gas>([](game::C_Gas& t) { return Emitting(t.mp_particle); });
const Effects kWater =
    Of<game::C_Washing>([](game::C_Washing& t) { return t.mg_water->activeSelf(); });

const Tool kTools[] = {
    {1, "Hammer", nullptr, kHammer, false},
    {3, "HammerMotor", nullptr, kHammer, false},
    {1, "Sponge", "Sound/Other/Sponge", nullptr, false},
    {2, "Rag", "Sound/Other/Rag", nullptr, false},
    {3, "Washing", "Sound/Other/Water", kWater, true},
    {3, "BrushMotor", "Sound/Other/Brush", kBrush, false},
    {4, "MudBottom", "Sound/Other/Brush", kBrush, false},
    {1, "Welding", "Sound/Other/Welding", kWelder, false},
    {4, "WeldingBottom", "Sound/Other/Welding", kWelder, false},
    {1, "Tinting", "Sound/Other/Spray", kSpray, false},
    {4, "Corrosion", "Sound/Other/Spray", kSpray, false},
    {1, "Gas", "Sound/Other/Gas", kGas, false},
};

constexpr eng::Vec2 kNowhere{-1.2f, 0.6f};

// Every held-over tool, played by touches on the real levels: taken, held
// away from its faults (quiet; the take sound plays on), held on each fault in
// turn until all are gone (its noise and effects on meanwhile), then let go:
// effects off, home, reported.
TEST(SurfaceTools, EachIsPlayedToItsEndByTouches) {
    for (const Tool& t : kTools) {
        SCOPED_TRACE(t.name);
        eng::LogCapture log;
        SurfaceScene g;
        const int slot = g.EnterWith(t.level, t.name);
        game::C_Instrument& tool = g.Take(slot);
        auto effects = [&] { return t.effects && t.effects(tool); };
        auto noise = [&] { return t.loop && g.Other() == t.loop; };

        g.Press(tool);
        g.MoveRayTo(tool, kNowhere);
        EXPECT_TRUE(g.Other() == "Sound/Other/TakeItems" ||
                    g.OtherNext() == "Sound/Other/TakeItems");
        g.e.Steps(3, g.dt);
        g.MoveRayTo(tool, kNowhere);
        EXPECT_EQ(effects(), t.whileHeld && t.effects);
        EXPECT_EQ(noise(), t.whileHeld);

        bool sounded = false, shown = false;
        for (int i = 0; i < 200 && g.NextFault(tool); ++i) {
            g.MoveRayTo(tool, g.NextFault(tool)->transform().position().xy());
            sounded = sounded || noise();
            shown = shown || effects();
        }
        ASSERT_EQ(g.NextFault(tool), nullptr) << "not fixed in 200 frames";
        EXPECT_EQ(sounded, t.loop != nullptr);
        EXPECT_EQ(shown, t.effects != nullptr);

        g.Release();
        g.e.Steps(12, g.dt);
        EXPECT_FALSE(effects());
        EXPECT_FALSE(noise());
        EXPECT_TRUE(g.tools().m_usedInstrument[static_cast<size_t>(slot)]);
        EXPECT_EQ(g.repairLevel(t.level).m_workInstrument, 1);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

bool HelpShown() {
    return game::C_Help::mc_this->mt_arrow->gameObject().activeSelf();
}

TEST(SurfaceTools, TheWelderNeverShowsTheHelpHand) {
    SurfaceScene g;
    game::C_Instrument& welder = g.TakeTool(1, "Welding");
    g.Press(welder);
    EXPECT_FALSE(HelpShown());
    g.MoveRayTo(welder, kNowhere);
    g.Release();
    g.e.Steps(12, g.dt);
    EXPECT_FALSE(HelpShown());
}

// The nozzle's needle sweeps from E (1) towards F (-1) while the tank fills,
// and stops at its last value above -1; it keeps it when the nozzle is put
// away and brought back, until the next level switch.
TEST(SurfaceTools, TheFuelNeedleSweepsToFullAndStaysThere) {
    SurfaceScene g;
    auto& gas = dynamic_cast<game::C_Gas&>(g.TakeTool(1, "Gas"));
    auto needle = [&] { return game::f_TurnValue(gas.mt_arrow->localRotation()); };
    EXPECT_NEAR(needle(), 1, 1e-5);
    g.Press(gas);
    // The hand points a little beside the tank, where the stream falls.
    const eng::Vec2 tank = g.NextFault(gas)->transform().position().xy();
    eng::Vec2 hand = game::C_Help::mc_this->mt_trans->position().xy();
    EXPECT_NEAR(hand.x, tank.x + gas.m_helpOffset.x, 1e-5);
    EXPECT_NEAR(hand.y, tank.y + gas.m_helpOffset.y, 1e-5);
    for (int i = 0; i < 40; ++i)
        g.MoveRayTo(gas, tank);
    const float half = needle();
    EXPECT_LT(half, 0.2f);
    EXPECT_GT(half, -0.2f);
    ASSERT_TRUE(g.WorkAll(gas, 60));
    const float full = needle();
    EXPECT_LT(full, -0.95f);
    EXPECT_GT(full, -1);
    EXPECT_LE(gas.m_arrowRotate, -1);
    g.Release();
    g.e.Steps(30, g.dt);
    EXPECT_FLOAT_EQ(needle(), full);
}

TEST(SurfaceTools, TheSprayCanTakesTheCarsColourOnlyInTheGarage) {
    SurfaceScene g;
    auto& garage = dynamic_cast<game::C_Spray&>(g.TakeTool(1, "Tinting"));
    const eng::Color car = game::C_CarController::mc_this->c_usedCar->mc_startColor;
    EXPECT_EQ(garage.ms_color->color, car);
    EXPECT_EQ(garage.mp_particle->startColor, car);
    g.Enter(0);
    auto& bottom = dynamic_cast<game::C_Spray&>(g.TakeTool(4, "Corrosion"));
    const eng::Color own = bottom.ms_color->color;
    EXPECT_NE(own, car);
    EXPECT_EQ(bottom.mp_particle->startColor, own);
}

}  // namespace

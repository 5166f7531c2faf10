#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_TouchController.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using bench_support::BenchGameScene;

constexpr int kMotor = game::C_GameMananger::kLevelMotor;

// The motor with the engine's bolts out and laid out; null when no draw brought them.
game::C_Bolts* MotorWithBolts(BenchGameScene& g) {
    testing_support::TestEngine& e = g.e;
    game::C_InstrumentController& tools = *game::C_InstrumentController::mc_this;
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        e->random().Seed(seed);
        game::C_GameMananger::mc_this->f_ChoiseLevel(kMotor);
        e.Steps(240);
        for (int id : tools.l_usedId) {
            game::C_Instrument* tool =
                tools.s_instrumentGroup[static_cast<size_t>(game::E_Game::motor)]
                    .c_instrument[static_cast<size_t>(id)];
            if (tool->gameObject().name() != "BoltMotor") continue;
            tools.f_ChoiseInstrument(id + game::f_GetInstrumentOffset(game::E_Game::motor),
                                     game::E_Game::motor);
            e.Steps(90);
            return dynamic_cast<game::C_Bolts*>(tools.c_usedInstrument);
        }
        game::C_GameMananger::mc_this->f_ChoiseLevel(0);
        e.Steps(240);
    }
    return nullptr;
}

// A motor frame with a bolt carried over the engine: the finger moves it on a
// small circle beside its hole, so each frame runs the touch dispatch, the
// held part, the hole's blinking ghost and help hand, the lift's drift and
// the bay's faults, but never the drop.
void BM_MotorFrameBoltCarried(benchmark::State& state) {
    BenchGameScene g;
    game::C_Bolts* tool = MotorWithBolts(g);
    if (!tool || tool->c_boltsMuve.empty()) {
        state.SkipWithError("the bolts never came");
        return;
    }
    game::C_BoltsMuve& bolt = *tool->c_boltsMuve[0];
    eng::Camera& camera = *g.e->graphics().MainCamera();
    g.e->input().QueueTouch(
        {0, eng::TouchPhase::Began, camera.WorldToScreenPoint(bolt.transform().position()).xy()});
    g.e.Step();
    const eng::Vec3 hole = bolt.c_target->transform().position();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.1f;
        const eng::Vec3 at{hole.x + 0.3f + 0.05f * std::cos(angle),
                           hole.y + 0.05f * std::sin(angle), 0};
        g.e->input().QueueTouch({0, eng::TouchPhase::Moved, camera.WorldToScreenPoint(at).xy()});
        g.e->Step(16667);
    }
    // Still held at the end, so a run that dropped it shows.
    state.counters["held"] = game::C_TouchController::mc_this->c_touch == &bolt ? 1 : 0;
}
BENCHMARK(BM_MotorFrameBoltCarried);

}  // namespace

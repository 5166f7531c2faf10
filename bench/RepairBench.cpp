#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::BenchGameScene;

// A garage frame with a tool held on the car: the finger drags it, it casts
// its working-point ray among every live box of the scene and works the
// fault under it.
void BM_GarageFrameToolHeld(benchmark::State& state) {
    BenchGameScene g;
    testing_support::TestEngine& e = g.e;
    game::C_GameMananger::mc_this->f_ChoiseLevel(1);
    e.Steps(240);
    game::C_InstrumentController& tools = *game::C_InstrumentController::mc_this;
    tools.f_ChoiseInstrument(tools.l_usedId[0], game::E_Game::garage);
    e.Steps(60);
    game::C_Instrument* tool = tools.c_usedInstrument;
    if (!tool || !tool->mc_collider->isActiveAndEnabled()) {
        state.SkipWithError("no tool came");
        return;
    }
    eng::Camera& camera = *e->graphics().MainCamera();
    eng::Vec2 at = camera.WorldToScreenPoint(tool->mt_trans->position()).xy();
    eng::Vec2 car = camera.WorldToScreenPoint({0, -0.2f, 0}).xy();
    e->input().QueueTouch({0, eng::TouchPhase::Began, at});
    e.Step();
    bool away = false;
    for (auto _ : state) {
        // Over the car and back to the rest place, so the ray meets the fault
        // and empty floor in turn.
        away = !away;
        e->input().QueueTouch({0, eng::TouchPhase::Moved, away ? car : at});
        e->Step(16667);
    }
    e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
    e.Step();
}
BENCHMARK(BM_GarageFrameToolHeld);

}  // namespace

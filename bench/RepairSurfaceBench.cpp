#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using bench_support::BenchGameScene;

// A garage frame with a surface tool held on its fault: the ray, the fault's
// fade, the working noise and the tool's particles (the welder's glow and
// sparks, the heaviest of the family). The fault is made whole again whenever
// it is fixed, so the work never ends.
void BM_GarageFrameWelding(benchmark::State& state) {
    BenchGameScene g;
    game::C_Instrument* tool = g.ToolOut(1, game::E_Game::garage, "Welding");
    if (!tool) {
        state.SkipWithError("the welder never came");
        return;
    }
    game::C_Problem& fault = *tool->f_GetProblem()->c_problem[0];
    eng::Camera& camera = *g.e->graphics().MainCamera();
    const eng::Vec2 offset = tool->f_RayPos().xy() - tool->mt_trans->position().xy();
    const eng::Vec3 goal = fault.transform().position() - eng::Vec3{offset.x, offset.y, 0};
    g.e->input().QueueTouch(
        {0, eng::TouchPhase::Began, camera.WorldToScreenPoint(tool->mt_trans->position()).xy()});
    g.e.Step();
    for (auto _ : state) {
        if (fault.m_work) {
            fault.f_Init();
            fault.f_ActivProblem(true);
        }
        g.e->input().QueueTouch({0, eng::TouchPhase::Moved, camera.WorldToScreenPoint(goal).xy()});
        g.e->Step(16667);
    }
    // What was worked: the sparks alive at the end, so a run that missed the crack shows.
    const auto* sparks = tool->gameObject().GetComponentsInChildren<eng::ParticleSystem>().back();
    state.counters["sparks"] = sparks->particleCount();
}
BENCHMARK(BM_GarageFrameWelding);

}  // namespace

#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/handwork/C_Hole.h"
#include "game/repair/handwork/C_NeedleProblem.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::BenchGameScene;

constexpr int kSalon = 2;

// A salon frame with the needle resting on the tear and stitching: the ray,
// the tear and its hole, the thread's growth, the wiggle and its noise. The
// tear is made whole again whenever it is mended, so the stitching never ends.
void BM_SalonFrameNeedle(benchmark::State& state) {
    BenchGameScene g;
    game::C_Instrument* needle = g.ToolOut(kSalon, game::E_Game::salon, "Holes");
    if (!needle) {
        state.SkipWithError("the needle never came");
        return;
    }
    auto& tear = dynamic_cast<game::C_NeedleProblem&>(*needle->f_GetProblem()->c_problem[0]);
    eng::Camera& camera = *g.e->graphics().MainCamera();
    g.e->input().QueueTouch(
        {0, eng::TouchPhase::Began, camera.WorldToScreenPoint(needle->mt_trans->position()).xy()});
    g.e.Step();
    // Tilted now: the working point's offset is the one it stitches with.
    const eng::Vec2 offset = needle->f_RayPos().xy() - needle->mt_trans->position().xy();
    const eng::Vec3 goal = tear.transform().position() - eng::Vec3{offset.x, offset.y, 0};
    int mended = 0;
    for (auto _ : state) {
        if (tear.m_work) {
            tear.f_Init();
            tear.f_ActivProblem(true);
            ++mended;
        }
        g.e->input().QueueTouch({0, eng::TouchPhase::Moved, camera.WorldToScreenPoint(goal).xy()});
        g.e->Step(16667);
    }
    // A run that missed the tear mends nothing.
    state.counters["mended"] = mended;
}
BENCHMARK(BM_SalonFrameNeedle);

}  // namespace

// A drawn frame of each real scene at 1280 x 720 in the software renderer:
// the menu, a repair level with a tool out, the road. The game runs a frame
// between draws (untimed), so moving art and animations are drawn as they
// change; the first draw (uploads) happens before timing.
#include "BenchGameScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace {

using bench_support::BenchGameScene;
using bench_support::OnTheRoad;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void DrawFrames(benchmark::State& state, testing_support::TestEngine& e) {
    e->screen().width = kWidth;
    e->screen().height = kHeight;
    e.Step();
    eng::OffscreenTarget target(kWidth, kHeight);
    eng::RenderSystem render(*e, target.renderer());
    render.Draw();
    std::int64_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e->Step(16667);
        state.ResumeTiming();
        render.Draw();
        made += render.stats().scaledCopiesMade;
    }
    state.counters["copiesMadePerFrame"] =
        static_cast<double>(made) /
        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["quads"] = render.stats().quads;
    state.counters["batches"] = render.stats().batches;
}

void BM_DrawMenuFrame(benchmark::State& state) {
    BenchGameScene g;
    DrawFrames(state, g.e);
}
BENCHMARK(BM_DrawMenuFrame)->Unit(benchmark::kMillisecond);

void BM_DrawRepairFrameWithTool(benchmark::State& state) {
    BenchGameScene g;
    if (!g.ToolOut(1, game::E_Game::garage, "Welding")) {
        state.SkipWithError("no tool came");
        return;
    }
    DrawFrames(state, g.e);
}
BENCHMARK(BM_DrawRepairFrameWithTool)->Unit(benchmark::kMillisecond);

void BM_DrawRoadFrame(benchmark::State& state) {
    OnTheRoad g;
    DrawFrames(state, g.e);
}
BENCHMARK(BM_DrawRoadFrame)->Unit(benchmark::kMillisecond);

}  // namespace

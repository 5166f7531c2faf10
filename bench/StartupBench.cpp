// Start-up: the game scene built from the real assets and its first frame
// drawn into a 1280 x 720 software target, as a headless run's first
// screenshot is. Textures are decoded as the frame first draws them.
#include "BenchGameScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::BenchGameScene;

void BM_StartToFirstDrawnMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        BenchGameScene g(1);
        eng::OffscreenTarget target(1280, 720);
        eng::RenderSystem render(*g.e, target.renderer());
        render.Draw();
        benchmark::DoNotOptimize(render.stats().quads);
    }
}
BENCHMARK(BM_StartToFirstDrawnMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

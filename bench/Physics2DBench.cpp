#include "engine/physics/Physics2D.h"
#include "support/CarRoadScenario.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

namespace {

using testing_support::CarRoadDef;
using testing_support::TestEngine;

// The shared car-on-road scenario, one run of its steps per iteration; the
// rig is rebuilt outside the timing. Compare the time per step ("per item").

void BM_CarRoad_RawBox2D(benchmark::State& state) {
    CarRoadDef def;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        testing_support::BuildRawCarRoad(*world, def);
        state.ResumeTiming();
        for (int i = 0; i < def.steps; ++i)
            world->Step(0.02f, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * def.steps);
}
BENCHMARK(BM_CarRoad_RawBox2D)->Unit(benchmark::kMillisecond);

// The engine's physics step: sync of the components, the world step, pose
// write-back and contact dispatch.
void BM_CarRoad_Physics2D(benchmark::State& state) {
    CarRoadDef def;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<TestEngine>();
        testing_support::BuildCarRig(**e, def);
        eng::Physics2D& physics = (*e)->physics2D();
        physics.Sync();
        state.ResumeTiming();
        for (int i = 0; i < def.steps; ++i)
            physics.OnFixedStep();
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * def.steps);
}
BENCHMARK(BM_CarRoad_Physics2D)->Unit(benchmark::kMillisecond);

// The same through whole engine frames of one fixed step each.
void BM_CarRoad_EngineFrames(benchmark::State& state) {
    CarRoadDef def;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<TestEngine>();
        testing_support::BuildCarRig(**e, def);
        state.ResumeTiming();
        for (int i = 0; i < def.steps; ++i)
            (*e)->Step(eng::Clock::kFixedStep);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * def.steps);
}
BENCHMARK(BM_CarRoad_EngineFrames)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Measures the fixed cost of an engine frame: empty, with many parked sequences, and with
 * sequences that resume each time. The cases step a fresh test engine by the same frame length, so
 * their times can be compared. The program's entry point is here too, so other benchmark sources
 * linked with it need no main.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::TestEngine;

class Ticker : public eng::Behaviour {
public:
    int updates = 0;
    eng::Sequence Wait() {
        // Starts a new wait whenever one runs out, so the sequence never finishes and stays in the
        // running count.
        for (;;)
            co_await eng::WaitSeconds{1000.0f};
    }

protected:
    void Update() override { ++updates; }
};

void BM_EmptyFrame(benchmark::State& state) {
    TestEngine e;
    for (auto _ : state)
        e->Step(16667);
}
BENCHMARK(BM_EmptyFrame);

// 1,000 objects, each with a behaviour that updates and hosts one waiting sequence.
void BM_FrameWith1000ObjectsAnd1000Sequences(benchmark::State& state) {
    TestEngine e;
    auto* root = e->CreateObject("root");
    for (int i = 0; i < 1000; ++i) {
        auto* go = e->CreateObject("o" + std::to_string(i), &root->transform());
        auto* t = go->AddComponent<Ticker>();
        t->StartSequence(t->Wait(), "wait");
    }
    // One untimed frame first, so first-frame work stays out of the measurement.
    e->Step(16667);
    for (auto _ : state)
        e->Step(16667);
    state.counters["sequences"] = static_cast<double>(e->scheduler().RunningCount());
}
BENCHMARK(BM_FrameWith1000ObjectsAnd1000Sequences);

// The same objects with sequences that resume every frame.
class Stepper : public eng::Behaviour {
public:
    eng::Sequence Loop() {
        for (;;)
            co_await eng::WaitFrame{};
    }
};

void BM_FrameWith1000ResumingSequences(benchmark::State& state) {
    TestEngine e;
    for (int i = 0; i < 1000; ++i) {
        // These objects have no parent and no Update override, so this case differs from the
        // waiting one in more than its sequences.
        auto* t = e->CreateObject("o")->AddComponent<Stepper>();
        t->StartSequence(t->Loop());
    }
    for (auto _ : state)
        e->Step(16667);
}
BENCHMARK(BM_FrameWith1000ResumingSequences);

}  // namespace

BENCHMARK_MAIN();

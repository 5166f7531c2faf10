#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Touch.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::BenchGameScene;
using testing_support::TestEngine;

// A frame of the game scene in the menu, everything shown and idle.
void BM_GameMenuFrame(benchmark::State& state) {
    BenchGameScene g;
    for (auto _ : state)
        g.e->Step(16667);
}
BENCHMARK(BM_GameMenuFrame);

// An arrow's car change in the menu and the frame that draws it: every car
// reset, the next one shown with its pop-in, particles and (locked) buy panel.
void BM_MenuCarChange(benchmark::State& state) {
    BenchGameScene g;
    game::C_CarController* cars = game::C_CarController::mc_this;
    if (!cars) state.SkipWithError("no car controller");
    for (auto _ : state) {
        cars->f_ChoiseCar(1);
        g.e->Step(16667);
    }
}
BENCHMARK(BM_MenuCarChange);

// A tap (down, then up a frame later) among N pickable objects: the ray
// tests every live box.
void BM_TouchTap(benchmark::State& state) {
    TestEngine e;
    auto* camera = e->CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>()->orthographicSize = 1;
    e->CreateObject("Touch")->AddComponent<game::C_TouchController>();
    auto* ui = e->CreateObject("UI")->AddComponent<game::C_UI>();
    ui->f_Init();
    ui->m_clik = true;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* o = e->CreateObject("T" + std::to_string(i));
        o->SetTag("Input");
        o->transform().SetPosition(
            {-1.5f + 3.0f * static_cast<float>(i) / static_cast<float>(n), 0, 0});
        o->AddComponent<eng::BoxCollider>()->size = {0.01f, 0.5f, 0.1f};
        o->AddComponent<game::C_Touch>();
    }
    e.Step();
    for (auto _ : state) {
        e->input().QueueTouch({0, eng::TouchPhase::Began, {640, 360}});
        e->Step(16667);
        e->input().QueueTouch({0, eng::TouchPhase::Ended, {640, 360}});
        e->Step(16667);
    }
}
BENCHMARK(BM_TouchTap)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

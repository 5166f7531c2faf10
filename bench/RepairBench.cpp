#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/GameComponents.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/C_Instrument.h"
#include "game/repair/C_InstrumentController.h"
#include "game/repair/E_Instrument.h"
#include "service/ServiceComponents.h"
#include "service/core/ZeloCenter.h"
#include "service/standin/StandinService.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::TestEngine;
using testing_support::TestEngineDef;

// A garage frame with a tool held on the car: the finger drags it, it casts
// its working-point ray among every live box of the scene and works the
// fault under it.
void BM_GarageFrameToolHeld(benchmark::State& state) {
    service::standin::Install();
    {
        TestEngineDef def;
        def.assetsDir = TG_BENCH_ASSETS_DIR;
        TestEngine e(def);
        service::RegisterServiceComponents(e->registry());
        game::RegisterGameComponents(e->registry());
        e->LoadScene(1);
        e.Steps(120);
        game::C_GameMananger::mc_this->f_ChoiseLevel(1);
        e.Steps(240);
        game::C_InstrumentController& tools = *game::C_InstrumentController::mc_this;
        tools.f_ChoiseInstrument(tools.l_usedId[0], game::E_Game::garage);
        e.Steps(60);
        game::C_Instrument* tool = tools.c_usedInstrument;
        if (!tool || !tool->mc_collider->isActiveAndEnabled()) {
            state.SkipWithError("no tool came");
        } else {
            eng::Camera& camera = *e->MainCamera();
            eng::Vec2 at = camera.WorldToScreenPoint(tool->mt_trans->position()).xy();
            eng::Vec2 car = camera.WorldToScreenPoint({0, -0.2f, 0}).xy();
            e->input().QueueTouch({0, eng::TouchPhase::Began, at});
            e.Step();
            bool away = false;
            for (auto _ : state) {
                // Over the car and back to the rest place, so the fault is
                // not fixed for good and the ray has something to find.
                away = !away;
                e->input().QueueTouch({0, eng::TouchPhase::Moved, away ? car : at});
                e->Step(16667);
            }
            e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
            e.Step();
        }
    }
    service::ZeloCenter::SetCreator(nullptr);
}
BENCHMARK(BM_GarageFrameToolHeld);

}  // namespace

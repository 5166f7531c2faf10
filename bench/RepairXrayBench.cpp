#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/xray/C_Rengen.h"
#include "game/repair/xray/C_RengenProblem.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::BenchGameScene;

constexpr int kSalon = game::C_GameMananger::kLevelSalon;

// The salon with its X-ray scanner out and resting; null when no draw brought it.
game::C_Rengen* SalonWithScanner(BenchGameScene& g) {
    testing_support::TestEngine& e = g.e;
    game::C_InstrumentController& tools = *game::C_InstrumentController::mc_this;
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        e->random().Seed(seed);
        game::C_GameMananger::mc_this->f_ChoiseLevel(kSalon);
        e.Steps(240);
        for (int id : tools.l_usedId) {
            game::C_Instrument* tool =
                tools.s_instrumentGroup[static_cast<size_t>(game::E_Game::salon)]
                    .c_instrument[static_cast<size_t>(id)];
            if (tool->gameObject().name() != "Electrician") continue;
            tools.f_ChoiseInstrument(id + game::f_GetInstrumentOffset(game::E_Game::salon),
                                     game::E_Game::salon);
            e.Steps(60);
            return dynamic_cast<game::C_Rengen*>(tools.c_usedInstrument);
        }
        game::C_GameMananger::mc_this->f_ChoiseLevel(0);
        e.Steps(240);
    }
    return nullptr;
}

// A salon frame with the scanner working: the finger holds it with its window
// over the pulsing hidden fault and beside it in turn, so each frame runs the
// touch dispatch, the scanner's drag and working-point ray, the dwell and the
// fault's pulse, but the two seconds that start a detection never pass.
void BM_SalonFrameScannerWorking(benchmark::State& state) {
    BenchGameScene g;
    testing_support::TestEngine& e = g.e;
    game::C_Rengen* scanner = SalonWithScanner(g);
    if (!scanner || !scanner->c_usedProblem || !scanner->mc_collider->isActiveAndEnabled()) {
        state.SkipWithError("the scanner never came");
        return;
    }
    eng::Camera& camera = *e->graphics().MainCamera();
    const eng::Vec3 fault = scanner->c_usedProblem->transform().position();
    const eng::Vec3 offset = scanner->f_RayPos() - scanner->mt_trans->position();
    const eng::Vec2 over = camera.WorldToScreenPoint(fault - offset).xy();
    const eng::Vec2 beside = camera.WorldToScreenPoint(fault - offset + eng::Vec3{0.5f, 0, 0}).xy();
    const eng::Vec2 at = camera.WorldToScreenPoint(scanner->mt_trans->position()).xy();
    e->input().QueueTouch({0, eng::TouchPhase::Began, at});
    e.Step();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        e->input().QueueTouch({0, eng::TouchPhase::Moved, on ? over : beside});
        e->Step(16667);
    }
    if (scanner->m_detect) state.SkipWithError("a detection started");
    e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
    e.Step();
}
BENCHMARK(BM_SalonFrameScannerWorking);

}  // namespace

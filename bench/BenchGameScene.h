#pragma once

#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_Physics.h"
#include "service/ServiceComponents.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"
#include "support/TestEngine.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace bench_support {

// The game from the real assets, started by the preloader over the real
// service layer with no server to reach (a refused port), run until the menu
// is up.
class BenchGameScene {
public:
    explicit BenchGameScene(int frames = 120) : e(Def()) {
        service::RegisterServiceComponents(e->registry());
        game::RegisterGameComponents(e->registry());
        e->LoadScene(0);
        for (int i = 0; i < kMaxStartFrames && e->sceneIndex() != 1; ++i)
            e.Step();
        e.Steps(frames);
    }
    ~BenchGameScene() { service::NetSettings::SetServerOverride(""); }
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

    // Repair level `_level` (E_Game `_game`) with the tool named `_name` out
    // and resting, drawing again until the bar offers it; null when no draw did.
    game::C_Instrument* ToolOut(int _level, game::E_Game _game, std::string_view _name) {
        game::C_InstrumentController& tools = *game::C_InstrumentController::mc_this;
        const auto group = static_cast<size_t>(_game);
        for (std::uint64_t seed = 1; seed < 40; ++seed) {
            e->random().Seed(seed);
            game::C_GameMananger::mc_this->f_ChoiseLevel(_level);
            e.Steps(240);
            for (int id : tools.l_usedId) {
                game::C_Instrument* tool =
                    tools.s_instrumentGroup[group].c_instrument[static_cast<size_t>(id)];
                if (tool->gameObject().name() != _name) continue;
                tools.f_ChoiseInstrument(id + game::f_GetInstrumentOffset(_game), _game);
                e.Steps(60);
                return tools.c_usedInstrument;
            }
            game::C_GameMananger::mc_this->f_ChoiseLevel(0);
            e.Steps(240);
        }
        return nullptr;
    }

    testing_support::TestEngine e;

private:
    // Set before the engine is made, so the center's start-up reads it.
    static constexpr int kMaxStartFrames = 600;
    static testing_support::TestEngineDef Def() {
        service::NetSettings::SetServerOverride("http://127.0.0.1:1");
        testing_support::TestEngineDef def;
        def.assetsDir = TG_BENCH_ASSETS_DIR;
        return def;
    }
};

// The game scene on the road, the car cruising on its rig, the fuel never
// running out.
struct OnTheRoad : BenchGameScene {
    OnTheRoad() {
        game::C_UI::mc_this->f_Clik(game::E_Button::start);
        for (int i = 0; i < 600 && !Cruising(); ++i)
            e->Step(eng::Clock::kFixedStep);
        if (!Cruising()) throw std::runtime_error("the road trip never started");
        game::C_Fuel::mc_this->m_fuelRnd = 0;
    }
    static bool Cruising() {
        const game::C_Physics* rig = game::C_Physics::f_GetUsed();
        return rig && rig->f_IsBuilt() && rig->m_speed <= game::C_Physics::kCruiseSpeed;
    }
};

}  // namespace bench_support

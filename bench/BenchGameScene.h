#pragma once

#include "game/GameComponents.h"
#include "service/ServiceComponents.h"
#include "service/core/ZeloCenter.h"
#include "service/standin/StandinService.h"
#include "support/TestEngine.h"

namespace bench_support {

// The game scene from the real assets over the stand-in service layer, run
// until the menu is up. The service creator is cleared again on destruction.
class BenchGameScene {
public:
    BenchGameScene() : e(Def()) {
        service::RegisterServiceComponents(e->registry());
        game::RegisterGameComponents(e->registry());
        e->LoadScene(1);
        e.Steps(120);
    }
    ~BenchGameScene() { service::ZeloCenter::SetCreator(nullptr); }
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

    testing_support::TestEngine e;

private:
    // Installed before the engine is made, so the scene's start finds it.
    static testing_support::TestEngineDef Def() {
        service::standin::Install();
        testing_support::TestEngineDef def;
        def.assetsDir = TG_BENCH_ASSETS_DIR;
        return def;
    }
};

}  // namespace bench_support

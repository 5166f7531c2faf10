#pragma once

#include "game/GameComponents.h"
#include "service/ServiceComponents.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"
#include "support/TestEngine.h"

namespace bench_support {

// The game from the real assets, started by the preloader over the real
// service layer with no server to reach (a refused port), run until the menu
// is up.
class BenchGameScene {
public:
    BenchGameScene() : e(Def()) {
        service::RegisterServiceComponents(e->registry());
        game::RegisterGameComponents(e->registry());
        e->LoadScene(0);
        for (int i = 0; i < kMaxStartFrames && e->sceneIndex() != 1; ++i)
            e.Step();
        e.Steps(120);
    }
    ~BenchGameScene() { service::NetSettings::SetServerOverride(""); }
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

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

}  // namespace bench_support

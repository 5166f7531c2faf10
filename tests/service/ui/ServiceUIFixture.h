#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "service/ServiceComponents.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Fader.h"
#include "service/ui/Layouts.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <optional>

namespace service_ui_test {

// The real service UI (template, registry, fader, localisation, blockers)
// under a center object at (0, 10, 0), over the real assets.
struct ServiceUI {
    struct Def {
        int width = 1280;
        int height = 720;
        std::optional<int> orientation;  // what the platform reports at start
        std::filesystem::path dataDir;   // empty: preferences in memory
        std::filesystem::path assetsDir = TG_TEST_ASSETS_DIR;
    };

    explicit ServiceUI(Def def)
        : e(testing_support::TestEngineDef{def.assetsDir, def.dataDir, def.width, def.height}) {
        service::RegisterServiceComponents(e->registry());
        if (def.orientation) e->screen().orientation = *def.orientation;
        center = e->CreateObject("ZeloCenter");
        center->transform().SetPosition({0, 10, 0});
        layouts = service::Layouts::CreateOn(*center);
        fader = layouts ? layouts->mc_fader : nullptr;
        blockers = layouts ? layouts->mc_colliderForMainCameraGames : nullptr;
    }
    ServiceUI() : ServiceUI(Def{}) {}

    // Screen pixels of a point given relative to the service camera.
    eng::Vec2 ScreenOf(eng::Vec2 local) const {
        const eng::Vec3 cam = layouts->mc_camera->transform().position();
        const eng::Vec3 s =
            layouts->mc_camera->WorldToScreenPoint({cam.x + local.x, cam.y + local.y, 0});
        return {s.x, s.y};
    }
    void Tap(eng::Vec2 local) {
        e->input().QueueTouch({0, eng::TouchPhase::Began, ScreenOf(local)});
        e.Step();
        e->input().QueueTouch({0, eng::TouchPhase::Ended, ScreenOf(local)});
        e.Step();
    }

    testing_support::TestEngine e;
    eng::GameObject* center = nullptr;
    service::Layouts* layouts = nullptr;
    service::Fader* fader = nullptr;
    service::ColliderForMainCameraGames* blockers = nullptr;
};

// The service UI over a copy of the assets that lacks one resource file
// (a path below resources/).
struct ServiceUIWithout {
    explicit ServiceUIWithout(const std::filesystem::path& resource)
        : e(testing_support::TestEngineDef{CopyWithout(assets, resource)}) {
        service::RegisterServiceComponents(e->registry());
        center = e->CreateObject("ZeloCenter");
        layouts = service::Layouts::CreateOn(*center);
    }
    static std::filesystem::path CopyWithout(const testing_support::TempDir& dir,
                                             const std::filesystem::path& resource) {
        std::filesystem::copy(TG_TEST_ASSETS_DIR, dir.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(dir.path() / "resources" / resource);
        return dir.path();
    }

    testing_support::TempDir assets;
    testing_support::TestEngine e;
    eng::GameObject* center = nullptr;
    service::Layouts* layouts = nullptr;
};

}  // namespace service_ui_test

#include "DemoComponents.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "game/GameComponents.h"
#include "service/ServiceComponents.h"
#include "service/core/desktop/DesktopPlugin.h"

int main(int argc, char** argv) {
    eng::ApplicationDef def;
    def.registerComponents = [](eng::Engine& engine) {
        service::RegisterServiceComponents(engine.registry());
        game::RegisterGameComponents(engine.registry());
        demo::RegisterDemoComponents(engine.registry());
    };
    def.onStart = [](eng::Engine& /*engine*/, const eng::AppOptions& opt) {
        // Without a player the desktop ads close by themselves.
        service::DesktopPlugin::SetPlayerPresent(!opt.headless && !opt.autoplay);
    };
    return eng::RunApplication(argc, argv, std::move(def));
}

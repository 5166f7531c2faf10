/*
 * Fills an application definition with callbacks for registration, start and stop, then hands it
 * to the engine's runner, whose result is the exit code. The start callback may create an autoplay
 * system, which the stop callback takes out again.
 */
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/Autoplay.h"
#include "game/GameComponents.h"
#include "service/ServiceComponents.h"
#include "service/core/desktop/DesktopPlugin.h"
#include "service/net/NetSettings.h"

#include <memory>

int main(int argc, char** argv) {
    // Owned here and captured by reference, so it outlives the run. The engine gets just the raw
    // pointer, and it stays null when autoplay is off.
    std::unique_ptr<game::Autoplay> autoplay;
    eng::ApplicationDef def;
    def.registerComponents = [](eng::Engine& engine) {
        service::RegisterServiceComponents(engine.registry());
        game::RegisterGameComponents(engine.registry());
    };
    def.onStart = [&autoplay](eng::Engine& engine, const eng::AppOptions& options) {
        // Without a player the desktop ads close by themselves.
        service::DesktopPlugin::SetPlayerPresent(!options.headless && !options.autoplay);
        // --server points every service request at one base (the dev server).
        service::NetSettings::SetServerOverride(options.serverUrl);
        if (options.autoplay) {
            autoplay = std::make_unique<game::Autoplay>(engine);
            if (!options.tourDir.empty()) autoplay->SetTour(options.tourDir);
            engine.AddSystem(autoplay.get());
        }
    };
    def.onStop = [&autoplay](eng::Engine& engine) {
        if (autoplay) engine.RemoveSystem(autoplay.get());
    };
    return eng::RunApplication(argc, argv, std::move(def));
}

#include "DemoComponents.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "game/GameComponents.h"
#include "service/ServiceComponents.h"

int main(int argc, char** argv) {
    eng::ApplicationDef def;
    def.registerComponents = [](eng::Engine& engine) {
        service::RegisterServiceComponents(engine.registry());
        game::RegisterGameComponents(engine.registry());
        demo::RegisterDemoComponents(engine.registry());
    };
    return eng::RunApplication(argc, argv, std::move(def));
}

#include "service/standin/StandinService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/core/ZeloCenter.h"
#include "service/standin/StandinCenter.h"
#include "service/standin/StandinDizoRiz.h"
#include "service/ui/Layouts.h"

namespace service::standin {

eng::GameObject* Build(eng::Engine& engine) {
    eng::GameObject* object = engine.CreateObject("ZeloCenter");
    object->SetPersistent(true);
    object->transform().SetPosition({0, 10, 0});
    object->AddComponent<StandinCenter>();
    object->AddComponent<StandinDizoRiz>();
    // The real service UI: its registry, fader, localisation and blockers.
    Layouts::CreateOn(*object);
    return object;
}

void Install() {
    ZeloCenter::SetCreator([](DL_OnZeloResult onResult) {
        eng::Engine& engine = eng::Engine::Get();
        Build(engine);
        eng::Log::Info("ZeloCenter: stand-in service center created");
        // Posted instead of called here, so the creator has returned before the listener hears the
        // result. The callback is moved into the task because onResult ends with this call.
        engine.mainThreadQueue().Post([onResult = std::move(onResult)] {
            if (onResult) onResult(EZeloResult::_INSTA);
        });
    });
}

}  // namespace service::standin

/*
 * Posts work to the engine's queue together with a weak token that expires when the relay is
 * destroyed.
 */
#include "service/core/MainThreadRelay.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <utility>

namespace service {

MainThreadRelay::MainThreadRelay() {
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        queue_ = &engine->mainThreadQueue();
    } else {
        eng::Log::Error("MainThreadRelay: no engine; plugin answers will be dropped");
    }
}

void MainThreadRelay::Post(std::function<void()> work) const {
    if (!queue_ || !work) return;
    // The closure holds no pointer to the relay, so it can outlive it.
    queue_->Post([alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

}  // namespace service

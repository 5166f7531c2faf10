#include "service/core/ServiceLifetime.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace service {

namespace {

// The resets of one engine, run from its shutdown.
class EngineResets final : public eng::EngineSystem {
public:
    explicit EngineResets(eng::Engine* engine) : engine(engine) {}

    void OnShutdown() override {
        // Take the list first, so a reset that registers again cannot grow
        // the loop.
        auto list = std::move(resets);
        resets.clear();
        engine = nullptr;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            (*it)();
    }

    eng::Engine* engine;
    std::vector<std::function<void()>> resets;
};

std::vector<std::unique_ptr<EngineResets>>& Records() {
    static std::vector<std::unique_ptr<EngineResets>> records;
    return records;
}

}  // namespace

void ServiceLifetime::AtShutdown(std::function<void()> reset) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) {
        eng::Log::Error("ServiceLifetime: AtShutdown: no engine; the object lives until exit");
        return;
    }
    auto& records = Records();
    // Engines that have shut down are forgotten here (never from inside their
    // own shutdown, which still walks its systems).
    std::erase_if(records, [](const auto& r) { return r->engine == nullptr; });
    auto it = std::find_if(records.begin(), records.end(),
                           [engine](const auto& r) { return r->engine == engine; });
    if (it == records.end()) {
        records.push_back(std::make_unique<EngineResets>(engine));
        engine->AddSystem(records.back().get());
        it = std::prev(records.end());
    }
    (*it)->resets.push_back(std::move(reset));
}

}  // namespace service

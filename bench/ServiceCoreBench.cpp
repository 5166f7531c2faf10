/*
 * Times three parts of the service layer: passing ad answers from a worker thread to the main
 * thread, running desktop plugin frames while many ad units load, and asking the local store
 * whether a reward is available. The two client benches install a plugin factory before they build
 * the client, then attach ad units to a shared counting listener.
 */
#include "service/ads/IOnClientAdUnit.h"
#include "service/core/Client.h"
#include "service/core/ClientAdUnitType.h"
#include "service/core/IOnCenter.h"
#include "service/core/PluginThread.h"
#include "service/core/ScriptedPlugin.h"
#include "service/core/dbLocal.h"
#include "service/core/desktop/DesktopPlugin.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using testing_support::TestEngine;

// The client needs a center to be built, but these benches use none of its callbacks, so all of
// them do nothing.
struct NoCenter : service::IOnCenter {
    void OnChangeOrientation(int) override {}
    void OnGetClientID(int, const std::string&, const std::string&, const std::string&) override {}
    void OnGetInstallRefferer(const std::string&) override {}
    void OnCheckPermissionCamera(int) override {}
    void OnCrashReport(const std::string&, const std::string&) override {}
};

// A failed load counts as an answer just like a successful one, so the total tells how many
// requests were settled, whatever the outcome.
struct CountingUnit : service::IOnClientAdUnit {
    void OnLoaded() override { ++answers; }
    void OnFailedToLoad(int, const std::string&) override { ++answers; }
    void OnShowing() override {}
    void OnClicked() override {}
    void OnClosed() override {}
    void OnDestroy() override {}
    void OnRewarded() override {}
    long answers = 0;
};

// 100 ad unit answers from the plugin's thread to the main thread, per frame.
void BM_PluginAnswersToMainThread(benchmark::State& state) {
    TestEngine e;
    service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
    NoCenter center;
    service::Client client(&center, false, service::EContentRating::_CHILDREN);
    CountingUnit counter;
    service::ClientAdUnitType unit(&counter);
    unit.CreateInterstitial(service::EAdNetworkType::_ADMOB);
    // Declared after the unit, so it is destroyed first: the posted lambdas hold a reference to
    // the unit.
    service::PluginThread pluginThread;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            pluginThread.Post([&unit] { unit.OnLoaded(); });
        // The worker finishes the whole batch before the frame starts, so the frame does not race
        // with posts still under way.
        pluginThread.WaitIdle();
        e->Step(16667);
    }
    state.SetItemsProcessed(counter.answers);
}
BENCHMARK(BM_PluginAnswersToMainThread);

// A frame of the desktop plugin with 30 ad units loading and reloading.
void BM_DesktopPluginFrame30Units(benchmark::State& state) {
    TestEngine e;
    service::DesktopPluginDef def;
    def.loadSeconds = 0.5f;
    def.seed = 3;
    // The definition is captured by value, because the factory is set through a static call and
    // may outlive this function's locals.
    service::Client::SetPluginFactory([def](const service::ServicePluginArgs& args) {
        return std::make_unique<service::DesktopPlugin>(args, def);
    });
    NoCenter center;
    service::Client client(&center, false, service::EContentRating::_CHILDREN);
    client.AddNetworkInit(service::EAdNetworkType::_ADMOB, "app");
    CountingUnit counter;
    std::vector<std::unique_ptr<service::ClientAdUnitType>> units;
    for (int i = 0; i < 30; ++i) {
        units.push_back(std::make_unique<service::ClientAdUnitType>(&counter));
        units.back()->CreateInterstitial(service::EAdNetworkType::_ADMOB);
    }
    long frame = 0;
    for (auto _ : state) {
        // Frames 0, 40, 80 and so on ask for loads. Forty frames of 16667 microseconds last about
        // 0.67 s, longer than the 0.5 s load time set above.
        if (frame++ % 40 == 0) {
            for (auto& u : units)
                u->Load("id", 2);
        }
        e->Step(16667);
    }
    benchmark::DoNotOptimize(counter.answers);
}
BENCHMARK(BM_DesktopPluginFrame30Units);

void BM_RewardAvailable(benchmark::State& state) {
    TestEngine e;
    // The clock is frozen, so the 1'700'000'100 stored below stays 100 ahead of it however long
    // the run lasts.
    service::dbLocal::Create([] { return std::int64_t{1'700'000'000}; });
    service::IdbLocal& store = *service::dbLocal::_this();
    store.SetRewardData(3, 1, 1'700'000'100);
    for (auto _ : state)
        benchmark::DoNotOptimize(store._isRewardAvailable());
}
BENCHMARK(BM_RewardAvailable);

}  // namespace

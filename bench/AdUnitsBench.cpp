#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "service/ads/AdUnitLoader.h"
#include "service/ads/ExampleBanner.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/Client.h"
#include "service/core/IOnCenter.h"
#include "service/core/ScriptedPlugin.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using testing_support::TestEngine;

struct QuietCenter : service::IOnCenter {
    void OnChangeOrientation(int) override {}
    void OnGetClientID(int, const std::string&, const std::string&, const std::string&) override {}
    void OnGetInstallRefferer(const std::string&) override {}
    void OnCheckPermissionCamera(int) override {}
    void OnCrashReport(const std::string&, const std::string&) override {}
};

class Host : public eng::Behaviour {};

// A banner scenario that is showing, with one rule of the lowest price 0.
struct BenchScenario : service::IScenarioAdUnit {
    void RunLoadNextAdUnit() override {
        if (!unit) return;
        loader.SetAdUnit(unit);
        loader.m_eAdUnitPriceStep = service::EAdUnitPrice::_HIGH;
        loader.m_eAdUnitPriceMin = service::EAdUnitPrice::_LOW;
        loader.RunLoaderNext();
        unit = nullptr;  // one rule
    }
    void OnShowing(int) override { ++showings; }
    bool _isShowing() const override { return true; }

    service::AdUnitLoader loader{this};
    service::ExampleAdUnit* unit = nullptr;
    long showings = 0;
};

// One frame of logic (no drawing) with the session timer counting and an
// AdMob banner on screen whose show time is counted down.
void BM_AdsTimerFrameWithBannerShowing(benchmark::State& state) {
    TestEngine e;
    service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
    QuietCenter center;
    service::Client client(&center, false, service::EContentRating::_CHILDREN);
    Host* host = e->CreateObject("ZeloCenter")->AddComponent<Host>();
    service::ThreadTimer::Create(host);
    service::ThreadTimer::_this()->Init();
    BenchScenario scenario;
    service::ExampleBanner banner(service::EAdNetworkType::_ADMOB, {"l", "m", "h"},
                                  &scenario.loader);
    scenario.loader.SetAdUnit(&banner);
    banner.Load(2, 0, nullptr);
    service::ScriptedPlugin::Last()->LastUnit()->FireLoaded();
    e.Step();
    banner.Show();
    scenario.loader.m_showTime = 1 << 30;
    service::ThreadTimer::_this()->BannerStartTimer(&scenario.loader);
    for (auto _ : state)
        e.Step();
    state.counters["activeSeconds"] = service::ThreadTimer::_this()->GetActiveTimeInSecond(0);
}
BENCHMARK(BM_AdsTimerFrameWithBannerShowing);

// One whole price descent on the scripted plugin: three loads (high, medium,
// low), each answered with a failure from the plugin's side and handed over
// by the main-thread queue in a frame, then the rule handed back.
void BM_AdsDescentOfThreeAttempts(benchmark::State& state) {
    TestEngine e;
    service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
    QuietCenter center;
    service::Client client(&center, false, service::EContentRating::_CHILDREN);
    BenchScenario scenario;
    for (auto _ : state) {
        // A new unit each time: the failures lock their prices for 37 s.
        state.PauseTiming();
        auto banner = std::make_unique<service::ExampleBanner>(
            service::EAdNetworkType::_ADMOB, service::ExampleAdUnit::AdUnitIds{"l", "m", "h"},
            &scenario.loader);
        service::ScriptedAdUnit* plugged = service::ScriptedPlugin::Last()->LastUnit();
        scenario.unit = banner.get();
        state.ResumeTiming();

        scenario.RunLoadNextAdUnit();
        for (int attempt = 0; attempt < 3; ++attempt) {
            plugged->FireFailedToLoad(3, "no fill");
            e.Step();
        }

        state.PauseTiming();
        banner.reset();
        service::ScriptedPlugin::Last()->ClearCalls();
        state.ResumeTiming();
    }
    state.counters["rulesFailed"] = static_cast<double>(scenario.showings);
}
BENCHMARK(BM_AdsDescentOfThreeAttempts);

}  // namespace

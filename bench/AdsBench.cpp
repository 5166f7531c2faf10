/*
 * Measures how fast the ad facade gets through interstitials, with the benchmark itself playing
 * the ad network. Setup brings up a dev server, an engine and the service layer, then looks up the
 * interstitial unit in the scripted plugin. Each pass fires that unit's events by hand and steps
 * the engine so the answers come through. If setup fails, the benchmark is skipped with an error.
 */
#include "engine/core/Log.h"
#include "service/ServiceComponents.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/EAdUnitType.h"
#include "service/ads/Orvant.h"
#include "service/core/Client.h"
#include "service/core/ScriptedPlugin.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"
#include "support/HttpWait.h"
#include "support/TestEngine.h"
#include "tools/devserver/DevServer.h"

#include <benchmark/benchmark.h>

namespace {

// The interstitial of a level switch, logic only: the facade's request at
// full black, the network's show and close, the answer on the next frame and
// the next rule's load; the real service layer over the scripted plugin and
// an in-process dev server (its showing events included).
void BM_InterstitialAtLevelSwitch(benchmark::State& state) {
    devserver::DevServer server;
    if (!server.Start()) {
        state.SkipWithError("no dev server");
        return;
    }
    service::NetSettings::SetServerOverride(server.BaseUrl());
    {
        // The engine lives in this inner scope, so it is gone before the server override is
        // cleared and before the server itself is destroyed.
        testing_support::TestEngineDef def;
        def.assetsDir = TG_BENCH_ASSETS_DIR;
        testing_support::TestEngine e(def);
        service::RegisterServiceComponents(e->registry());
        service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
        bool started = false;
        service::ZeloCenter::Create([&](service::EZeloResult) { started = true; });
        service::ScriptedPlugin::Last()->FireGetClientID(1, "bench", "OS", "1");
        testing_support::StepUntilDone(e, [&] { return started; });
        // Every request may show.
        service::DizoRiz::Instance()->m_interstitialPeriodShow = 0;
        service::ScriptedAdUnit* unit = nullptr;
        // Keeps the last interstitial unit if there are several, and leaves null if there is none.
        for (service::ScriptedAdUnit* u : service::ScriptedPlugin::Last()->Units())
            if (u->kind() == service::ScriptedAdUnit::Kind::Interstitial) unit = u;
        if (!started || !unit) {
            state.SkipWithError("the service layer did not start");
        } else {
            // Raised only after start-up, so the timed passes log nothing below Error.
            eng::Log::SetMinLevel(eng::LogLevel::Error);
            long shown = 0;
            for (auto _ : state) {
                unit->FireLoaded();
                e.Step(0);
                bool closed = false;
                service::IDizoRiz::_this()->InterstitialShow(
                    nullptr, [&](service::EAdUnitStatus s) {
                        closed = true;
                        // Adds 1 for a shown ad and 0 for any other status, so the items reported
                        // are ads really shown, not requests made.
                        shown += s == service::EAdUnitStatus::_SHOWED;
                    });
                unit->FireShowing();
                unit->FireClosed();
                unit->FireDestroy();
                e.Step(0);
                e.Step(0);
                if (!closed) state.SkipWithError("the request was not answered");
            }
            state.SetItemsProcessed(shown);
            eng::Log::SetMinLevel(eng::LogLevel::Info);
        }
    }
    service::NetSettings::SetServerOverride("");
}
BENCHMARK(BM_InterstitialAtLevelSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Shows two ways to drive a behaviour: a coroutine that sleeps between steps, and a per-frame poll
 * of the touches. The tap count is read from the preferences at start and written back on each
 * tap.
 */
#include "DemoComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace demo {

void DemoSpinner::Fields(eng::FieldSet<DemoSpinner>& f) {
    f.Add("degreesPerStep", &DemoSpinner::degreesPerStep)
        .Add("stepSeconds", &DemoSpinner::stepSeconds);
}

void DemoSpinner::Start() {
    StartSequence(Spin(), "Spin");
}

eng::Sequence DemoSpinner::Spin() {
    for (;;) {
        // With the defaults a full turn is 24 steps of 15 degrees, about 6 seconds.
        transform().SetLocalEulerZ(transform().localEulerZ() + degreesPerStep);
        co_await eng::WaitSeconds{stepSeconds};
    }
}

void DemoTapCounter::Start() {
    auto& prefs = engine().prefs();
    prefs.SetInt("demo_runs", prefs.GetInt("demo_runs") + 1);
    taps = prefs.GetInt("demo_taps");
}

void DemoTapCounter::Update() {
    for (const auto& t : engine().input().touches()) {
        // A finger held for many frames counts once; two landing in one frame count twice.
        if (t.phase != eng::TouchPhase::Began) continue;
        ++taps;
        engine().prefs().SetInt("demo_taps", taps);
        eng::Log::Info("Demo: tap " + std::to_string(taps));
    }
}

void RegisterDemoComponents(eng::ComponentRegistry& registry) {
    registry.Register<DemoSpinner>("DemoSpinner");
    registry.Register<DemoTapCounter>("DemoTapCounter");
}

}  // namespace demo

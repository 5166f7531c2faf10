#pragma once

#include "engine/Behaviour.h"
#include "engine/FieldLoad.h"

namespace eng {
class ComponentRegistry;
}

namespace demo {

// Turns its object in steps from a timed sequence, so a run shows the
// sequences ticking.
class DemoSpinner : public eng::Behaviour {
public:
    float degreesPerStep = 15;
    float stepSeconds = 0.25f;
    static void Fields(eng::FieldSet<DemoSpinner>& f);

protected:
    void Start() override;

private:
    eng::Sequence Spin();
};

// Counts taps on the screen and keeps the count in the preferences.
class DemoTapCounter : public eng::Behaviour {
public:
    int taps = 0;

protected:
    void Start() override;
    void Update() override;
};

void RegisterDemoComponents(eng::ComponentRegistry& registry);

}  // namespace demo

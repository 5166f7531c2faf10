/*
 * Checks what a ray from a tool's working point takes for a fault. Boxes stand in columns along x,
 * and each case casts from in front of one column and names the fault expected. The nearest box
 * that is not the tool's own decides the result, so tags, order in depth and the self argument all
 * matter. A second test counts the log lines for a tagged box without a fault.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "game/repair/base/WorkRay.h"
#include "game/repair/standin/C_StandInProblem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::TestEngine;

eng::GameObject* Box(eng::Engine& e, const char* name, eng::Vec3 pos, const char* tag,
                     eng::Transform* parent = nullptr) {
    eng::GameObject* go = e.CreateObject(name, parent);
    go->transform().SetLocalPosition(pos);
    go->SetTag(tag);
    go->AddComponent<eng::BoxCollider>()->size = {0.4f, 0.4f, 0.1f};
    return go;
}

// A fault needs both the tag and the component; the Bare box below has the tag alone.
eng::GameObject* Fault(eng::Engine& e, const char* name, eng::Vec3 pos) {
    eng::GameObject* go = Box(e, name, pos, "Problem");
    go->AddComponent<game::C_StandInProblem>();
    return go;
}

// The working point sits at z -0.5 inside the tool's own box; faults lie behind.
TEST(WorkRay, FindsTheNearestFaultOnly) {
    TestEngine t;
    eng::Engine& e = *t;
    // Blade's local z of 0.3 puts it at -0.2 in the world, between the ray's start at -0.5 and
    // Near at 0.
    eng::GameObject* tool = Box(e, "Tool", {0, 0, -0.5f}, "Input");
    // A second box of the tool, ahead of the working point along the ray.
    Box(e, "Blade", {0, 0, 0.3f}, "Input", &tool->transform());
    Fault(e, "Near", {0, 0, 0});
    Fault(e, "Far", {0, 0, 1});
    // Shares its column with Panel, which stands in front of it at z 0.
    Fault(e, "Behind", {1, 0, 1});
    Box(e, "Panel", {1, 0, 0}, "Input");
    Fault(e, "Alone", {2, 0, 0});
    Box(e, "Bare", {3, 0, 0}, "Problem");  // tagged, but no fault on it
    Fault(e, "Hidden", {4, 0, 0})->SetActive(false);

    struct Case {
        const char* what;
        eng::Vec3 from;
        // The tool whose own boxes, children included, the ray passes through; null leaves no box
        // out.
        const eng::Transform* self;
        const char* expected;  // "" for nothing under the point
    };
    // In the last case the ray starts at z -25, so Near's front at -0.05 is 24.95 units away, past
    // the reach of 20.
    const Case cases[] = {
        {"past the tool's own boxes, the nearest fault wins",
         {0, 0, -0.5f},
         &tool->transform(),
         "Near"},
        {"without a self, the tool's blade is the nearest box", {0, 0, -0.5f}, nullptr, ""},
        {"a box with another tag in front hides a fault", {1, 0, -0.5f}, nullptr, ""},
        {"a lone fault", {2, 0, -0.5f}, nullptr, "Alone"},
        {"a Problem box without a fault is nothing", {3, 0, -0.5f}, nullptr, ""},
        {"a hidden fault is not hit", {4, 0, -0.5f}, nullptr, ""},
        {"empty space", {9, 0, -0.5f}, nullptr, ""},
        {"a fault beyond the ray's 20 units", {0, 0, -25}, nullptr, ""},
    };
    // One ray serves all cases, so a result kept from an earlier cast would show up as a wrong
    // name in a later one.
    game::WorkRay ray;
    for (const Case& c : cases) {
        game::C_StandInProblem* found =
            ray.f_Problem<game::C_StandInProblem>(c.from, c.self, "Tool");
        // A null result becomes an empty name, so hits and misses go through the same comparison.
        EXPECT_EQ(found ? found->gameObject().name() : std::string(), c.expected) << c.what;
    }
}

TEST(WorkRay, APlainProblemBoxIsLoggedOnce) {
    TestEngine t;
    eng::Engine& e = *t;
    Box(e, "Bare", {0, 0, 0}, "Problem");
    eng::LogCapture log;
    game::WorkRay ray;
    // The same cast three times, as when a tool is held over the box for several frames: each
    // finds nothing, but only one line is logged.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ray.f_Problem<game::C_StandInProblem>({0, 0, -1}, nullptr, "Levels/Hammer"),
                  nullptr);
    EXPECT_EQ(log.Count("'Bare' is tagged 'Problem' but has no fault that 'Levels/Hammer' works"),
              1);
}

}  // namespace

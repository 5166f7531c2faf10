/*
 * Steps an engine frame by frame and checks when component hooks, object removal, scene loads,
 * queued actions and clock ticks take effect. A recording component writes each hook as
 * label.hook@frame through a global pointer, so a test states what it expects as a string to count
 * or locate in the trace. The fixture points that global at its own vector before any component is
 * made and clears it on destruction; the removal test does the same by hand. The queue and clock
 * tests use no trace.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::TestEngine;

// Not owned: it points to a vector inside a test or fixture and must be null again before that
// vector dies.
std::vector<std::string>* gTrace = nullptr;

// Writes every hook it receives to gTrace.
class Hooks : public eng::Behaviour {
public:
    std::string label = "?";
    eng::GameObject* toShow = nullptr;
    // Maps the JSON keys of a scene file to members. An object reference is written there as a
    // path, such as "@B/C" for child C of B.
    static void Fields(eng::FieldSet<Hooks>& f) {
        f.Add("label", &Hooks::label).Add("toShow", &Hooks::toShow);
    }
    void Note(const std::string& hook) {
        if (!gTrace) return;  // the engine's teardown outlives the trace
        // The frame count is -1 until the first step, so a hook that runs while a scene loads
        // before it reads "A.create@-1".
        gTrace->push_back(label + "." + hook + "@" + std::to_string(engine().clock().FrameCount()));
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (toShow) {
            toShow->SetActive(true);
            // Cleared after use, so the object is shown once and not again on each later update.
            toShow = nullptr;
        }
    }
    void OnRemove() override { Note("remove"); }
};

struct RulesTest : ::testing::Test {
    std::vector<std::string> trace;
    TestEngine e;
    RulesTest() {
        gTrace = &trace;
        // Scene files name a component's type by string, so the type must be registered before a
        // scene that uses it is loaded.
        e->registry().Register<Hooks>("Hooks");
    }
    // The body runs before the members are destroyed, so hooks fired by the teardown of e find a
    // null trace and write nothing.
    ~RulesTest() override { gTrace = nullptr; }
    // Matches whole entries, frame included: "X.update@1" does not count "X.update@10".
    int Count(const std::string& s) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), s));
    }
    // An absent entry gives trace.size(), which is past every real index, so EXPECT_LT fails when
    // its left entry is missing.
    size_t IndexOf(const std::string& s) const {
        return static_cast<size_t>(std::find(trace.begin(), trace.end(), s) - trace.begin());
    }
};

TEST_F(RulesTest, CreationHooksOfASceneRunBeforeAnyStartAndReferencesAreSet) {
    e.WriteAsset("scenes/scenes.json", R"(["One"])");
    e.WriteAsset("scenes/One.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Hooks", "fields": {"label": "A", "toShow": "@B/C"}}]},
        {"name": "B", "children": [
            {"name": "C", "active": false,
             "components": [{"type": "Hooks", "fields": {"label": "C"}}]}]}]})");
    // Outside a frame the load happens at once, which is why the creation hooks carry -1 and the
    // Step after it is frame 0.
    e->LoadScene(0);
    e.Step();
    // Creation hooks run on inactive objects too, all before any start.
    EXPECT_LT(IndexOf("C.create@-1"), IndexOf("A.start@0"));
    EXPECT_LT(IndexOf("A.create@-1"), IndexOf("A.enable@-1"));
    // C was inactive at load, so it was created but not enabled.
    EXPECT_EQ(Count("C.enable@-1"), 0);
    // A showed C during frame 0's update: C's first start/update is frame 1.
    EXPECT_EQ(Count("C.enable@0"), 1);
    EXPECT_EQ(Count("C.update@0"), 0);
    e.Step();
    EXPECT_EQ(Count("C.start@1"), 1);
    EXPECT_EQ(Count("C.update@1"), 1);
}

TEST_F(RulesTest, DisablingStopsUpdatesOnlyAndRemovalIsDeferred) {
    auto* go = e->CreateObject("X");
    auto* h = go->AddComponent<Hooks>();
    h->label = "X";
    e.Step();
    // Frame 0 is over but the count has not moved on, so this disable is recorded under 0 and the
    // next Step is frame 1.
    h->SetEnabled(false);
    e.Step();
    EXPECT_EQ(Count("X.update@1"), 0);
    EXPECT_EQ(Count("X.disable@0"), 1);
    h->SetEnabled(true);  // between frames: belongs to frame 1, so updates from frame 2
    e.Step();
    EXPECT_EQ(Count("X.update@2"), 1);
    e.Step();
    go->RemoveComponent(h);
    // Four steps have run, frames 0 to 3, so the count still reads 3.
    EXPECT_EQ(Count("X.remove@3"), 1);  // outside a frame removal is immediate
    EXPECT_EQ(go->GetComponent<Hooks>(), nullptr);
    e.Step();
    EXPECT_EQ(Count("X.update@4"), 0);
}

TEST_F(RulesTest, SceneLoadKeepsPersistentObjectsAndEndsTheRest) {
    e.WriteAsset("scenes/scenes.json", R"(["One", "Two"])");
    e.WriteAsset("scenes/One.json", R"({"objects": [{"name": "Keep"}, {"name": "Go",
        "components": [{"type": "Hooks", "fields": {"label": "Go"}}]}]})");
    e.WriteAsset("scenes/Two.json", R"({"objects": [{"name": "New"}]})");
    e->LoadScene(0);
    // Has to be set before the second load, which ends every object of scene One not marked
    // persistent.
    e->Find("Keep")->SetPersistent(true);
    e.Step();
    e->LoadScene(1);  // outside a frame: at once
    EXPECT_NE(e->Find("Keep"), nullptr);
    EXPECT_EQ(e->Find("Go"), nullptr);
    EXPECT_NE(e->Find("New"), nullptr);
    EXPECT_EQ(Count("Go.remove@0"), 1);
    EXPECT_EQ(e->sceneIndex(), 1);
    // A bad index keeps the current scene.
    eng::LogCapture log;
    // scenes.json lists two scenes, so 0 and 1 are the valid indices.
    e->LoadScene(7);
    EXPECT_NE(e->Find("New"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no scene with index 7"));
}

class ThrowsOnRemove : public eng::Component {
protected:
    void OnRemove() override { throw std::runtime_error("boom"); }
};

// The same guarded removal at the end of a frame and at the engine's
// teardown: a hook that throws is logged with its object and the other
// components still hear theirs.
TEST(EngineRemoval, ARemoveHookThatThrowsIsLoggedAndTheOthersStillRun) {
    // The trace and the log are declared outside the engine's block because both are read after
    // the engine is gone.
    std::vector<std::string> trace;
    gTrace = &trace;
    // Ignores the frame number, so removals at a frame's end and at teardown are counted alike.
    auto removes = [&](const std::string& label) {
        return std::count_if(trace.begin(), trace.end(), [&](const std::string& t) {
            return t.starts_with(label + ".remove@");
        });
    };
    eng::LogCapture log;
    {
        TestEngine e;
        // Each object pairs a component that throws on removal with one that records it, so a
        // throw that cut the removal short would show as a missing entry.
        for (const char* name : {"A", "B"}) {
            eng::GameObject* o = e->CreateObject(name);
            o->AddComponent<ThrowsOnRemove>();
            o->AddComponent<Hooks>()->label = name;
        }
        e.Step();
        e->Destroy(e->Find("A"));
        e.Step();  // the frame's end
        EXPECT_EQ(log.Count("OnRemove of a component on 'A' threw: boom"), 1);
        EXPECT_EQ(removes("A"), 1);
        // B is still alive here; its hooks run when e is destroyed at the end of this block.
        EXPECT_EQ(removes("B"), 0);
    }
    EXPECT_EQ(log.Count("OnRemove of a component on 'B' threw: boom"), 1);
    EXPECT_EQ(removes("B"), 1);
    gTrace = nullptr;
}

TEST(MainThreadQueue, ActionsFromThreadsRunOnTheNextFrameInPostOrder) {
    TestEngine e;
    constexpr int kThreads = 4, kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, since the loop changes it while the threads are running.
        threads.emplace_back([&, t] {
            ++ready;
            for (int i = 0; i < kPerThread; ++i) {
                // Only the main thread touches `seen`.
                e->mainThreadQueue().Post([&seen, t, i] { seen[t].push_back(i); });
            }
        });
    }
    // After the joins all 4 * 500 = 2000 actions are queued, so a single Step has to run every
    // one.
    for (auto& th : threads)
        th.join();
    for (const auto& s : seen)
        EXPECT_TRUE(s.empty());  // nothing ran off the main thread
    e.Step();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        // Order is checked within each thread only; how the four threads interleave is not fixed.
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadQueue, ActionPostedDuringADrainRunsNextFrame) {
    TestEngine e;
    std::vector<long long> frames;
    auto& q = e->mainThreadQueue();
    // The outer action runs in frame 0 and posts a second one while the queue is being drained.
    // That one has to wait for frame 1, and the third step shows that neither runs twice.
    q.Post([&] {
        frames.push_back(e->clock().FrameCount());
        q.Post([&] { frames.push_back(e->clock().FrameCount()); });
    });
    e.Steps(3);
    EXPECT_EQ(frames, (std::vector<long long>{0, 1}));
}

TEST(Clock, SameFrameTimesGiveTheSameTicksAndFixedSteps) {
    eng::Clock c;
    int fixed = 0;
    for (int i = 0; i < 60; ++i)
        fixed += c.BeginFrame(eng::Clock::ToTicks(1.0 / 60));
    // 59 full frames have elapsed at the start of frame 59.
    EXPECT_EQ(c.Now(), 59 * 16667);
    // 60 * 16667 is 1000020 ticks; divided by the fixed step of 20000 that gives 50 steps, with 20
    // ticks left over.
    EXPECT_EQ(fixed, 60 * 16667 / 20000);
    // A stall is cut to the longest frame, so physics cannot spiral.
    eng::Clock d;
    // 3 s is cut to 0.1 s, which is 100000 ticks or five fixed steps of 20000.
    EXPECT_EQ(d.BeginFrame(eng::Clock::ToTicks(3.0)), 5);
    EXPECT_FLOAT_EQ(d.DeltaTime(), 0.1f);
}

}  // namespace

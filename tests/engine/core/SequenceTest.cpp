#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TestEngine;

// A host whose sequences write what they do into a shared trace.
class Host : public eng::Behaviour {
public:
    std::vector<std::string>* trace = nullptr;
    void Note(const std::string& s) {
        trace->push_back(s + "@" + std::to_string(engine().clock().FrameCount()));
    }

    eng::Sequence Frames(std::string name, int count) {
        Note(name + ":start");
        for (int i = 0; i < count; ++i) {
            co_await eng::WaitFrame{};
            Note(name + ":" + std::to_string(i));
        }
        Note(name + ":end");
    }
    eng::Sequence Seconds(std::string name, float s) {
        Note(name + ":start");
        co_await eng::WaitSeconds{s};
        Note(name + ":end");
    }
    eng::Sequence Outer(Host* inner) {
        Note("outer:start");
        // Into a local first: GCC 12 mishandles temporaries inside co_await.
        eng::SequenceHandle h = inner->StartSequence(inner->Frames("inner", 2), "inner");
        co_await h;
        Note("outer:end");
    }
    eng::Sequence HideSelf() {
        Note("hide:start");
        co_await eng::WaitFrame{};
        gameObject().SetActive(false);
        Note("hide:after");  // runs: a stop from inside takes effect at the next wait
        co_await eng::WaitFrame{};
        Note("hide:never");
    }
    // The common animation idiom: a step advanced by k * dt, ended on the
    // first resume at which it reached 1.
    eng::Sequence Step(float k, int* resumes, float* last) {
        float step = 0;
        for (;;) {
            step += k * eng::Time::deltaTime();
            ++*resumes;
            *last = step;
            co_await eng::WaitFrame{};
            if (step >= 1) break;
        }
        Note("step:end");
    }
};

struct Fixture {
    TestEngine e;
    std::vector<std::string> trace;
    Host* Make(const std::string& name, eng::Transform* parent = nullptr) {
        auto* go = e->CreateObject(name, parent);
        auto* h = go->AddComponent<Host>();
        h->trace = &trace;
        return h;
    }
};

TEST(Sequence, StartRunsToFirstWaitThenOncePerFrame) {
    Fixture f;
    Host* h = f.Make("h");
    f.e.Step();  // frame 0
    h->StartSequence(h->Frames("a", 2), "a");
    EXPECT_EQ(f.trace, (std::vector<std::string>{"a:start@0"}));
    f.e.Step();
    f.e.Step();
    f.e.Step();
    EXPECT_EQ(f.trace, (std::vector<std::string>{"a:start@0", "a:0@1", "a:1@2", "a:end@2"}));
}

TEST(Sequence, WaitSecondsFiresOnFirstFrameAtOrPastTheTime) {
    struct Case {
        double dt;
        float wait;
        int expectedFrame;
    };
    // 0.1 s at 1/60 s: 5 frames are 0.0833 s, 6 frames 0.1000 s (ticks: 6 * 16667 >= 100000).
    // 0.1 s at 0.05 s: exactly 2 frames. A wait of 0 still waits one frame.
    // A wait longer than a big frame resumes once on the frame that passes it.
    const Case cases[] = {{1.0 / 60, 0.1f, 6}, {0.05, 0.1f, 2},     {0.05, 0.09f, 2},
                          {0.05, 0.11f, 3},    {1.0 / 60, 0.0f, 1}, {0.1, 0.25f, 3}};
    for (const Case& c : cases) {
        Fixture f;
        Host* h = f.Make("h");
        f.e.Step(c.dt);  // frame 0
        h->StartSequence(h->Seconds("w", c.wait));
        for (int i = 0; i < 10; ++i)
            f.e.Step(c.dt);
        ASSERT_EQ(f.trace.size(), 2u) << c.dt << " " << c.wait;
        EXPECT_EQ(f.trace[1], "w:end@" + std::to_string(c.expectedFrame))
            << "dt " << c.dt << " wait " << c.wait;
    }
}

TEST(Sequence, WaitingForAnotherResumesInTheSamePassItEnds) {
    Fixture f;
    Host* outer = f.Make("outer");
    Host* inner = f.Make("inner");
    f.e.Step();
    outer->StartSequence(outer->Outer(inner));
    f.e.Steps(3);
    EXPECT_EQ(f.trace, (std::vector<std::string>{"outer:start@0", "inner:start@0", "inner:0@1",
                                                 "inner:1@2", "inner:end@2", "outer:end@2"}));
}

TEST(Sequence, WaitingForAStoppedSequenceResumes) {
    Fixture f;
    Host* outer = f.Make("outer");
    Host* inner = f.Make("inner");
    f.e.Step();
    outer->StartSequence(outer->Outer(inner));
    f.e.Step();                            // frame 1: inner:0
    inner->gameObject().SetActive(false);  // stops inner between frames
    f.e.Step();                            // frame 2: outer resumes in the pass
    EXPECT_EQ(f.trace.back(), "outer:end@2");
    EXPECT_EQ(inner->RunningSequenceCount(), 0u);
}

TEST(Sequence, StopByHandleNameAndAll) {
    Fixture f;
    Host* h = f.Make("h");
    f.e.Step();
    auto a = h->StartSequence(h->Frames("a", 5), "walk");
    h->StartSequence(h->Frames("b", 5), "walk");
    h->StartSequence(h->Frames("c", 5), "other");
    EXPECT_EQ(h->RunningSequenceCount(), 3u);
    h->StopSequence(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(h->RunningSequenceCount(), 2u);
    h->StopSequences("walk");
    EXPECT_EQ(h->RunningSequenceCount(), 1u);
    h->StopAllSequences();
    EXPECT_EQ(h->RunningSequenceCount(), 0u);
    f.e.Steps(3);
    EXPECT_EQ(f.trace.size(), 3u);  // only the three starts ran
}

TEST(Sequence, HidingTheHostOrAnAncestorStopsItsSequences) {
    Fixture f;
    Host* parent = f.Make("parent");
    Host* child = f.Make("child", &parent->transform());
    f.e.Step();
    child->StartSequence(child->Frames("c", 5));
    parent->StartSequence(parent->Frames("p", 5));
    parent->gameObject().SetActive(false);
    EXPECT_EQ(child->RunningSequenceCount(), 0u);
    EXPECT_EQ(parent->RunningSequenceCount(), 0u);
    // Showing again does not bring them back.
    parent->gameObject().SetActive(true);
    f.e.Steps(3);
    EXPECT_EQ(f.trace.size(), 2u);
}

TEST(Sequence, StartOnHiddenHostIsRefusedAndLogged) {
    Fixture f;
    Host* h = f.Make("h");
    h->gameObject().SetActive(false);
    eng::LogCapture log;
    auto handle = h->StartSequence(h->Frames("a", 1), "a");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(f.trace.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "refused"));
}

TEST(Sequence, StoppingItselfTakesEffectAtTheNextWait) {
    Fixture f;
    Host* h = f.Make("h");
    f.e.Step();
    h->StartSequence(h->HideSelf());
    f.e.Steps(3);
    EXPECT_EQ(f.trace, (std::vector<std::string>{"hide:start@0", "hide:after@1"}));
}

TEST(Sequence, DisablingTheBehaviourKeepsItsSequencesRunning) {
    Fixture f;
    Host* h = f.Make("h");
    f.e.Step();
    h->StartSequence(h->Frames("a", 2));
    h->SetEnabled(false);
    f.e.Steps(3);
    EXPECT_EQ(f.trace.back(), "a:end@2");
}

TEST(Sequence, BigFrameFinishesTheStepExactlyOnce) {
    struct Case {
        double dt;
        int resumes;
    };
    // k = 3: at 1/60 s the step reaches 1 on the 20th advance; a 0.1 s frame
    // (the longest the clock allows) gets there on the 4th; a 0.5 s request is
    // cut to 0.1 s.
    const Case cases[] = {{1.0 / 60, 20}, {0.1, 4}, {0.5, 4}};
    for (const Case& c : cases) {
        Fixture f;
        Host* h = f.Make("h");
        f.e.Step(c.dt);
        int resumes = 0;
        float last = 0;
        h->StartSequence(h->Step(3, &resumes, &last));
        f.e.Steps(40, c.dt);
        EXPECT_EQ(resumes, c.resumes) << c.dt;
        EXPECT_GE(last, 1.0f);
        EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), f.trace.back()), 1);
    }
}

}  // namespace

namespace {

// What a reply handled inside a running send may do to its host (the
// service center): start sequences, stop later ones, stop every one on the
// host, itself included, and then go on to its next wait.
class Busy : public eng::Behaviour {
public:
    std::vector<std::string> trace;
    eng::SequenceHandle later;
    eng::Sequence Tick(std::string name, int frames) {
        for (int i = 0; i < frames; ++i) {
            trace.push_back(name + std::to_string(i));
            co_await eng::WaitFrame{};
        }
    }
    eng::Sequence Reply() {
        co_await eng::WaitFrame{};
        trace.push_back("reply");
        StopSequence(later);                       // later in this pass
        StartSequence(Tick("new", 2), "new");      // runs to its wait now
        StopAllSequences();                        // the new one and this one too
        StartSequence(Tick("after", 2), "after");  // after the stop: it lives
        trace.push_back("reply:on");
        co_await eng::WaitFrame{};
        trace.push_back("reply:never");
    }
};

}  // namespace

TEST(Sequence, StartsAndStopsDuringThePassAreSafe) {
    TestEngine e;
    auto* host = e->CreateObject("center")->AddComponent<Busy>();
    host->StartSequence(host->Reply(), "reply");
    host->later = host->StartSequence(host->Tick("later", 5), "later");
    e.Step();
    e.Step();
    e.Step();
    // The reply resumes first in the pass (it was started first), so the
    // later sequence is stopped before its second step.
    EXPECT_EQ(host->trace, (std::vector<std::string>{"later0", "reply", "new0", "after0",
                                                     "reply:on", "after1"}));
    EXPECT_EQ(host->RunningSequenceCount(), 0u);
}

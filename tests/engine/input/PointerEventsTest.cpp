/*
 * Feeds raw mouse and finger events to a translator and checks the touches that the engine's input
 * reports for the next frame. Events gather between frames; Flush passes them to the input and has
 * to come before the Step that runs the frame.
 */
#include "engine/input/PointerEvents.h"

#include "engine/core/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using eng::TouchPhase;
using testing_support::TestEngine;

struct Pointer : ::testing::Test {
    TestEngine e;
    eng::PointerEvents p;
    // Flushes and runs a frame; answers that frame's touches.
    std::vector<eng::Touch> Frame() {
        p.Flush(e->input());
        e.Step();
        return e->input().touches();
    }
};

TEST_F(Pointer, MouseIsFingerZeroWithOneTouchPerPhaseAndFrame) {
    p.MouseMotion({5, 5});  // hovering: no touch
    EXPECT_TRUE(Frame().empty());
    // A touch has one phase per frame, so the press reports Began at its own position (10, 10).
    // The two moves are folded into one Moved at the last position, held back for the next frame.
    p.MouseButton(true, {10, 10});
    p.MouseMotion({11, 10});
    p.MouseMotion({12, 10});
    auto t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], (eng::Touch{0, TouchPhase::Began, {10, 10}}));
    EXPECT_TRUE(e->input().GetMouseButtonDown());
    t = Frame();  // the move of the press frame comes now, once
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], (eng::Touch{0, TouchPhase::Moved, {12, 10}}));
    // No event came in, but a held button still reports a touch.
    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Stationary);
    // A move and a release in the same frame give one Ended touch at the release position, with no
    // Moved before it.
    p.MouseMotion({20, 10});
    p.MouseButton(false, {21, 10});
    t = Frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], (eng::Touch{0, TouchPhase::Ended, {21, 10}}));
    EXPECT_TRUE(e->input().GetMouseButtonUp());
}

TEST_F(Pointer, TouchFingersTakeTheLowestFreeNumber) {
    // The large values are device ids. Fingers are numbered from 1, since 0 belongs to the mouse.
    p.FingerDown(1001, {1, 1});
    p.FingerDown(1002, {2, 2});
    auto t = Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].fingerId, 1);
    EXPECT_EQ(t[1].fingerId, 2);
    p.FingerUp(1001, {1, 1});
    // Number 1 ends in this frame and is then free for 1003, while 1002 keeps number 2.
    Frame();
    p.FingerDown(1003, {3, 3});
    t = Frame();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const eng::Touch& x) {
        return x.fingerId == 1 && x.phase == TouchPhase::Began;
    }));
    p.FingerMotion(9999, {0, 0});  // unknown finger: ignored
    EXPECT_EQ(Frame().size(), 2u);
}

TEST_F(Pointer, FocusLossCancelsEveryHeldTouch) {
    p.MouseButton(true, {10, 10});
    p.FingerDown(7, {4, 4});
    Frame();
    // This move is still pending when focus is lost; the touch must report Canceled and not Moved.
    p.MouseMotion({30, 30});
    p.FocusLost(e->input());
    auto t = Frame();
    ASSERT_EQ(t.size(), 2u);
    for (const auto& touch : t)
        EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    EXPECT_FALSE(e->input().GetMouseButton());
    // The release that follows on return is not a second end.
    p.MouseButton(false, {30, 30});
    p.FingerUp(7, {4, 4});
    EXPECT_TRUE(Frame().empty());
}

}  // namespace

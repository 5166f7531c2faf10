/*
 * Steps an engine three times; frames count from 0, so the last is 2.
 */
#include "engine/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

TEST(EngineSmoke, StepsFrames) {
    testing_support::TestEngine e;
    e.Steps(3);
    EXPECT_EQ(e->clock().FrameCount(), 2);
}

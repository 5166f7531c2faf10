#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TestEngine;

// Every sound the game ships loads by its resource path with a length, so
// one-shots end on the game clock.
TEST(AudioSystem, EveryShippedClipHasALength) {
    TestEngine e({.assetsDir = TG_TEST_ASSETS_DIR});
    auto root = e->resources().resourcesDir();
    int clips = 0;
    eng::LogCapture log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        auto ext = entry.path().extension();
        if (ext != ".wav" && ext != ".ogg") continue;
        auto path =
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        eng::AudioClip clip = e->audio().LoadClip(path);
        EXPECT_GT(clip.length(), 0.0) << path;
        ++clips;
    }
    EXPECT_GT(clips, 0);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace

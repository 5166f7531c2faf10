// Every sprite, sheet and animator controller the game ships loads cleanly.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::TestEngine;

// Cuts the root folder and the suffix off a file path, giving the name the loaders take, with
// forward slashes. With suffix ".png", a file Cars/Red.png under root becomes "Cars/Red". Just the
// length of the suffix is used, so the caller must have checked that the name ends with it.
std::string ResourcePath(const fs::path& file, const fs::path& root, std::string_view suffix) {
    std::string rel = fs::relative(file, root).generic_string();
    return rel.substr(0, rel.size() - suffix.size());
}

TEST(ResourceArt, SpritesSheetsAndControllersLoadWithoutErrors) {
    TestEngine e({TG_TEST_ASSETS_DIR});
    const fs::path root = e->resources().resourcesDir();
    // Without this skip, the recursive iterator below would throw on a missing folder.
    if (!fs::is_directory(root)) GTEST_SKIP() << "no resources";
    eng::LogCapture log;
    int sprites = 0, controllers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".png")) {
            std::string path = ResourcePath(entry.path(), root, ".png");
            auto s = e->graphics().LoadSprite(path);
            EXPECT_FALSE(s->placeholder()) << path;
            ++sprites;
            fs::path sidecar = entry.path();
            // Swaps just the last extension, so Red.png looks for Red.sprite.json beside it.
            sidecar.replace_extension(".sprite.json");
            if (!fs::exists(sidecar)) continue;
            if (auto json = eng::Resources::ReadJsonFile(sidecar);
                json && json->contains("sprites")) {
                // The keys under "sprites" name parts of the sheet, which load as the sheet's
                // path, a "#" and the key.
                for (const auto& [sub, value] : (*json)["sprites"].items()) {
                    EXPECT_FALSE(e->graphics().LoadSprite(path + "#" + sub)->placeholder())
                        << path << "#" << sub;
                }
            }
        } else if (name.ends_with(".controller.json")) {
            std::string path = ResourcePath(entry.path(), root, ".controller.json");
            EXPECT_TRUE(e->graphics().LoadController(path)) << path;
            ++controllers;
        }
    }
    // A load can return a usable object and still log an error, so the log is checked too, once
    // for the whole walk.
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    }
    RecordProperty("sprites", sprites);
    RecordProperty("controllers", controllers);
}

}  // namespace

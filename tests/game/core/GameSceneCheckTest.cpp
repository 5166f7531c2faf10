/*
 * Checks the scene validation from both sides: the game's own scene must load and run without an
 * error or warning, and a deliberately broken one must log each listed problem. Both tests read
 * the result from a log capture, which has to exist before the scene loads.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Running 120 frames after the menu opens also catches messages that come only once the components
// update, not just those from loading.
TEST(GameSceneCheck, TheGameSceneIsClean) {
    eng::LogCapture log;
    testing_support::GameScene g;
    g.LoadAndOpenMenu();
    g.e.Steps(120);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
    }
}

// One small scene holds many mistakes at once, so the check must go on after its first finding.
// Garage, for example, is listed at levels 0 and 2 and is not a menu level, which gives two
// separate errors for index 0.
TEST(GameSceneCheck, NamesWhatIsWrong) {
    testing_support::TestEngine e;
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("scenes/scenes.json", R"(["Broken"])");
    e.WriteAsset("scenes/Broken.json", R"({ "objects": [
      { "name": "Manager", "components": [{ "type": "C_GameMananger", "fields": {
          "c_ui": "@UI", "a_levels": ["@Garage", null, "@Garage"] } }] },
      { "name": "UI", "components": [{ "type": "C_UI", "fields": {
          "c_button": ["@Rate", null, null, null, null, null, null, "@Drive", "@Drive"] } }] },
      { "name": "Garage", "components": [{ "type": "C_MG_Placeholder" }] },
      { "name": "Rate", "tag": "Input", "components": [{ "type": "BoxCollider" }, { "type": "C_Button",
          "fields": { "e_enum": "rate" } }] },
      { "name": "Drive", "tag": "Input", "components": [{ "type": "BoxCollider" }, { "type": "C_Button",
          "fields": { "e_enum": "start" } }] },
      { "name": "Pane", "tag": "Player", "components": [{ "type": "BoxCollider" }] }
    ]})");
    eng::LogCapture log;
    e->LoadScene(0);
    const char* problems[] = {
        "C_GameMananger.a_levels holds 3 levels; the game has 7",
        "C_GameMananger.a_levels[0] is listed twice",
        "C_GameMananger.a_levels[1] is empty",
        "C_GameMananger.a_levels[0] must be the menu level C_MG_Start",
        "C_GameMananger.c_sound is not set",
        "C_UI.mt_leftAnchor is not set",
        "C_UI.c_button has 9 slots; the game uses 12",
        "C_UI.c_button[0] carries 'rate'; this slot needs 'quit'",
        "C_UI.c_button[1] is empty",
        "C_UI.c_button[8] repeats 'start'",
        "'Pane' has a collider tagged 'Player' but no touch object (C_Touch)",
        "no camera tagged MainCamera",
        "the scene needs one C_TouchController; it has 0",
        "the scene needs one C_Fader; it has 0",
    };
    // Each message is looked up on its own, so neither the order nor further errors matter.
    for (const char* problem : problems) {
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("GameScene: ") + problem))
            << problem;
    }
    // Slot 2 may stay empty; a decor slot may hold any decor button.
    EXPECT_FALSE(log.Contains("c_button[2]"));
    // Slots 7 and 8 both hold Drive; the repeat is reported at the later slot only.
    EXPECT_FALSE(log.Contains("c_button[7]"));
}

}  // namespace

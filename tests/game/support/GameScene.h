#pragma once

#include "engine/core/Math.h"
#include "game/support/FakeService.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <functional>

namespace eng {
class GameObject;
}

namespace game {
class C_Button;
class C_GameMananger;
class C_UI;
}  // namespace game

namespace testing_support {

// The real game scene from the real assets, over a fake service layer.
// Register replacement component types (recorders) before Load.
class GameScene {
public:
    static constexpr int kGameScene = 1;

    // An empty dataDir keeps the preferences in memory.
    explicit GameScene(CenterAnswer answer = CenterAnswer::Present, int width = 1280,
                       int height = 720, const std::filesystem::path& dataDir = {});

    // Builds the game scene (outside a frame, so at once).
    void Load();
    // Loads and runs until the menu has opened the input gate.
    void LoadAndOpenMenu(double dt = 1.0 / 60.0);

    game::C_GameMananger& manager() const;
    game::C_UI& ui() const;
    game::C_Button& button(int slot) const;
    // Level id of a_usedLevel, -1 for none.
    int level() const;

    // Screen point of the middle of the object's collider.
    eng::Vec2 ScreenOf(const eng::GameObject& object);
    // A finger down this frame and up the next, at the object's collider.
    void Tap(const eng::GameObject& object, double dt = 1.0 / 60.0);
    void TapAt(eng::Vec2 screen, double dt = 1.0 / 60.0);
    // Steps until `done` answers true; answers false after maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames, double dt = 1.0 / 60.0);

    FakeService service;
    TestEngine e;
};

}  // namespace testing_support

/*
 * Starts a test engine on the real assets, registers the service and game components, and loads
 * the game scene on request. Tests then move it forward by stepping frames, either through taps or
 * until a condition holds. The accessors read the game's singletons at each call and throw a named
 * error when one is missing, so they are of use only after Load.
 */
#include "game/support/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/GameComponents.h"
#include "game/core/A_Level.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "service/ServiceComponents.h"

#include <stdexcept>

namespace testing_support {

namespace {
TestEngineDef RealAssets(int width, int height, const std::filesystem::path& dataDir) {
    TestEngineDef def;
    def.assetsDir = TG_TEST_ASSETS_DIR;
    def.dataDir = dataDir;
    def.width = width;
    def.height = height;
    return def;
}
}  // namespace

// The service member is declared before the engine, so the fakes are in their slots when the
// engine starts and are removed only after it is destroyed.
GameScene::GameScene(CenterAnswer answer, int width, int height,
                     const std::filesystem::path& dataDir)
    : service(answer), e(RealAssets(width, height, dataDir)) {
    service::RegisterServiceComponents(e->registry());
    game::RegisterGameComponents(e->registry());
}

void GameScene::Load() {
    e->LoadScene(kGameScene);
}

void GameScene::LoadAndOpenMenu(double dt) {
    Load();
    // The UI singleton is tested first because it may not exist in the early frames. At the
    // default step, 600 frames are 10 s.
    if (!StepUntil([&] { return game::C_UI::mc_this && game::C_UI::mc_this->m_clik; }, 600, dt)) {
        throw std::runtime_error("the menu never opened the input gate");
    }
}

game::C_GameMananger& GameScene::manager() const {
    if (!game::C_GameMananger::mc_this) throw std::runtime_error("no game manager");
    return *game::C_GameMananger::mc_this;
}

game::C_UI& GameScene::ui() const {
    if (!game::C_UI::mc_this) throw std::runtime_error("no game UI");
    return *game::C_UI::mc_this;
}

game::C_Button& GameScene::button(int slot) const {
    game::C_Button* b = ui().f_GetButton(slot);
    if (!b) throw std::runtime_error("no button in slot " + std::to_string(slot));
    return *b;
}

int GameScene::level() const {
    return manager().f_GetLevelId(manager().a_usedLevel);
}

eng::Vec2 GameScene::ScreenOf(const eng::GameObject& object) {
    const eng::BoxCollider* box = object.GetComponent<eng::BoxCollider>();
    // The collider's center is a local offset, so it goes through the transform; an object without
    // a box falls back to its own position.
    eng::Vec3 world =
        box ? box->transform().TransformPoint(box->center) : object.transform().position();
    return e.engine().graphics().MainCamera()->WorldToScreenPoint(world).xy();
}

void GameScene::TapAt(eng::Vec2 screen, double dt) {
    // Down and up are queued in separate frames, so the game sees a press that is held for one
    // step.
    e->input().QueueTouch({0, eng::TouchPhase::Began, screen});
    e.Step(dt);
    e->input().QueueTouch({0, eng::TouchPhase::Ended, screen});
    e.Step(dt);
}

void GameScene::Tap(const eng::GameObject& object, double dt) {
    // The point is worked out once, before the press, so an object that moves in between is still
    // released at the old place.
    TapAt(ScreenOf(object), dt);
}

bool GameScene::StepUntil(const std::function<bool()>& done, int maxFrames, double dt) {
    // The condition is asked before each step, so one that already holds costs no frame. The last
    // step gets its own check after the loop: maxFrames 2 means at most two steps and three
    // checks.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        e.Step(dt);
    }
    return done();
}

}  // namespace testing_support

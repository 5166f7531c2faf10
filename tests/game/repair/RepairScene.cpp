/*
 * Supplies the steps that repair tests are built from: opening a level, taking a tool from the
 * bar, and pressing, moving and releasing it with one simulated finger. A level has to be entered
 * before a tool is taken, and Press, MoveRayTo and Release are meant to follow in that order,
 * sharing the finger position in m_finger. Waits are limited to a number of steps, and most
 * failures throw with a message, so a test stops where the scene went wrong.
 */
#include "game/repair/RepairScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/levels/A_RepairLevel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <stdexcept>
#include <string>

namespace testing_support {

RepairScene::RepairScene(double dt_) : dt(dt_) {
    LoadAndOpenMenu(dt);
}

game::C_InstrumentController& RepairScene::tools() const {
    if (!game::C_InstrumentController::mc_this) throw std::runtime_error("no tool controller");
    return *game::C_InstrumentController::mc_this;
}

// An id outside the list, negative ones included, makes at() throw; a level of another kind fails
// the cast and is reported with its id.
game::A_RepairLevel& RepairScene::repairLevel(int id) const {
    auto* level =
        dynamic_cast<game::A_RepairLevel*>(manager().a_levels.at(static_cast<size_t>(id)));
    if (!level) throw std::runtime_error("level " + std::to_string(id) + " is no repair level");
    return *level;
}

// k is a place in the bar, not a tool id. If l_usedId starts with 2, slot 0 gives the button of
// tool 2.
game::C_ButtonInstrument& RepairScene::slotButton(int k) const {
    game::C_ButtonInstrument* button = game::C_ButtonInstrumentController::mc_this->f_GetButton(
        tools().m_idLevel, tools().l_usedId.at(static_cast<size_t>(k)));
    if (!button) throw std::runtime_error("no button for slot " + std::to_string(k));
    return *button;
}

game::C_Problem& RepairScene::fault(game::C_Instrument& tool) const {
    const game::S_Problem* set = tool.f_GetProblem();
    if (!set || set->c_problem.empty() || !set->c_problem[0]) throw std::runtime_error("no fault");
    return *set->c_problem[0];
}

void RepairScene::Enter(int id) {
    manager().f_ChoiseLevel(id);
    // The level number and the switching flag are tested before a_usedLevel is followed. At the
    // default dt, 600 steps are 37.5 s of game time.
    bool entered = StepUntil(
        [&] {
            return level() == id && !manager().isSwitching() &&
                   manager().a_usedLevel->gameObject().activeSelf() && ui().m_clik;
        },
        600, dt);
    if (!entered) throw std::runtime_error("level " + std::to_string(id) + " never opened");
}

// The gate counts too, so a tool already in its place is not resting while input is shut.
bool RepairScene::Resting(const game::C_Instrument& tool) const {
    return tool.gameObject().activeInHierarchy() && tool.mc_collider->isActiveAndEnabled() &&
           ui().m_clik;
}

game::C_Instrument& RepairScene::Take(int k) {
    game::C_ButtonInstrument& button = slotButton(k);
    // The gate opens 0.1 s after the last button starts to pop in; a button
    // that is in before it cannot be pressed yet.
    StepUntil([&] { return button.mc_collider->isActiveAndEnabled() && ui().m_clik; }, 30, dt);
    Tap(button.gameObject(), dt);
    // c_usedInstrument can be null until the tool is chosen, so it is tested before Resting reads
    // it.
    if (!StepUntil([&] { return tools().c_usedInstrument && Resting(*tools().c_usedInstrument); },
                   120, dt)) {
        throw std::runtime_error("the tool of slot " + std::to_string(k) + " never came");
    }
    return *tools().c_usedInstrument;
}

eng::Vec2 RepairScene::ToScreen(eng::Vec2 world) {
    return e->graphics().MainCamera()->WorldToScreenPoint({world.x, world.y, 0}).xy();
}

void RepairScene::Press(game::C_Instrument& tool) {
    m_finger = ScreenOf(tool.gameObject());
    e->input().QueueTouch({0, eng::TouchPhase::Began, m_finger});
    e.Step(dt);
}

void RepairScene::MoveRayTo(game::C_Instrument& tool, eng::Vec2 world) {
    // The finger carries the tool's position, not its working point, so the distance between them
    // is taken off. With the tool at (1, 1), its point at (1.5, 2) and a target of (4, 4), the
    // finger goes to (3.5, 3).
    eng::Vec2 offset = tool.f_RayPos().xy() - tool.mt_trans->position().xy();
    m_finger = ToScreen(world - offset);
    e->input().QueueTouch({0, eng::TouchPhase::Moved, m_finger});
    e.Step(dt);
}

void RepairScene::Release() {
    // Ends the touch at the last finger position, so letting go does not move the tool.
    e->input().QueueTouch({0, eng::TouchPhase::Ended, m_finger});
    e.Step(dt);
}

}  // namespace testing_support

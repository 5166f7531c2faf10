/*
 * Works the fitted-parts tools as a finger would. Choose enters a level and hands the slot to
 * ChooseSlot, which taps it and waits until a part can be worked. Hold, MoveTo and Up then make
 * one drag, in that order, sharing the screen point m_at and stepping the engine once per touch.
 * Choosing a tool, finding a goal and going back throw when they fail, so a test stops at the
 * cause.
 */
#include "game/repair/fitted/FittedScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/AutoplayFitted.h"
#include "game/core/C_Button.h"
#include "game/core/C_UI.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_Gear.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearProblem.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PathesMuve.h"
#include "game/repair/fitted/C_Suspension.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <stdexcept>
#include <string>

namespace testing_support {

namespace {
// Vectors of different pointer types do not convert into each other, so the pointers are copied
// one by one as C_Touch. The parts stay owned by their objects.
template <class T>
std::vector<game::C_Touch*> Touches(const std::vector<T*>& _parts) {
    return {_parts.begin(), _parts.end()};
}
}  // namespace

// Each kind of tool keeps its parts in a list of its own type, so the tool is tried against each
// kind in turn. The gear tool's parts hang on its c_gearProblem, which must be set.
std::vector<game::C_Touch*> FittedScene::Parts(game::C_Instrument& tool) {
    if (auto* t = dynamic_cast<game::C_Patches*>(&tool)) return Touches(t->c_pathesMuve);
    if (auto* t = dynamic_cast<game::C_Suspension*>(&tool)) return Touches(t->c_detailMuve);
    if (auto* t = dynamic_cast<game::C_Bolts*>(&tool)) return Touches(t->c_boltsMuve);
    if (auto* t = dynamic_cast<game::C_Gear*>(&tool)) return Touches(t->c_gearProblem->c_gearMuve);
    throw std::runtime_error("no fitted-parts tool");
}

bool FittedScene::Pickable(const game::C_Touch& part) {
    return part.gameObject().activeInHierarchy() && part.mc_collider->isActiveAndEnabled();
}

// Being at the start place is not enough: the part must also be pickable, so one whose collider is
// still off is not home yet. A touch that is not a fitted part is never home.
bool FittedScene::Home(const game::C_Touch& part) {
    const auto* fitted = dynamic_cast<const game::A_FittedPart*>(&part);
    return fitted && Pickable(part) &&
           (part.transform().localPosition() - fitted->m_startPos).Length() < 1e-5f;
}

void FittedScene::TapSlot(int k) {
    slot = k;
    game::C_ButtonInstrument& button = slotButton(k);
    // A tap counts only once the button's collider is on and the UI takes clicks.
    StepUntil([&] { return button.mc_collider->isActiveAndEnabled() && ui().m_clik; }, 60, dt);
    Tap(button.gameObject(), dt);
}

game::C_Instrument& FittedScene::ChooseSlot(int k) {
    TapSlot(k);
    const bool out = StepUntil(
        [&] {
            // Read anew on each step, since it stays null until the tool is out.
            game::C_Instrument* tool = tools().c_usedInstrument;
            if (!tool || !ui().m_clik) return false;
            // A tool can be out before its parts are ready, so the wait goes on until there is a
            // next part to work.
            return game::AutoplayFitted::NextPart(tool) != nullptr;
        },
        120, dt);
    if (!out) throw std::runtime_error("the tool of slot " + std::to_string(k) + " never came");
    return *tools().c_usedInstrument;
}

game::C_Instrument& FittedScene::Choose(int level, std::string_view tool) {
    return ChooseSlot(EnterWith(level, tool));
}

// Leaves the finger down. m_at keeps the point, because a later Up has to end the touch where it
// last was.
void FittedScene::Hold(game::C_Touch& part) {
    m_at = ScreenOf(part.gameObject());
    e->input().QueueTouch({0, eng::TouchPhase::Began, m_at});
    e.Step(dt);
}

void FittedScene::MoveTo(eng::Vec2 world) {
    // The goal is taken on the plane z 0 and turned into screen pixels, as touches are given in
    // screen space.
    m_at = e->graphics().MainCamera()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    e->input().QueueTouch({0, eng::TouchPhase::Moved, m_at});
    e.Step(dt);
}

void FittedScene::Up() {
    e->input().QueueTouch({0, eng::TouchPhase::Ended, m_at});
    e.Step(dt);
}

// Three frames, one per touch phase. It returns right after the release, so a flight or snap that
// follows is still to be stepped.
void FittedScene::Carry(game::C_Touch& part, eng::Vec2 world) {
    Hold(part);
    MoveTo(world);
    Up();
}

void FittedScene::CarryHome(game::C_Touch& part) {
    eng::Vec2 goal;
    // Goal fills in the place only when it returns true, so the part is not carried anywhere
    // without one.
    if (!game::AutoplayFitted::Goal(part, goal)) throw std::runtime_error("no place for the part");
    Carry(part, goal);
}

void FittedScene::Back() {
    Tap(button(game::C_UI::kSlotBackGarage).gameObject(), dt);
    // The tool being gone is not enough; the UI must take clicks again, or the next tap on the bar
    // would be lost.
    if (!StepUntil([&] { return !tools().c_usedInstrument && ui().m_clik; }, 120, dt))
        throw std::runtime_error("the bar never came back");
}

bool FittedScene::Finished(int k) const {
    // at() checks the range, so a slot number outside the bar throws; a negative one turns into a
    // huge index and throws as well.
    return tools().m_usedInstrument.at(static_cast<size_t>(k));
}

}  // namespace testing_support

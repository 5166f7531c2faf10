/*
 * Takes the loaded game scene to the decor level and works it as a player would, by taps on
 * buttons followed by stepping frames until the expected state shows. The constructor picks what
 * paints, and must run before the level makes its brush. Enter comes next; the accessors and tool
 * steps rely on the level it opens. Most waits that run out end in an exception, so a test stops
 * near the step that failed.
 */
#include "game/support/DecorScene.h"

#include "engine/core/GameObject.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"
#include "game/decor/DrawPlagin.h"

#include <stdexcept>

namespace testing_support {

DecorScene::DecorScene(PainterKind kind, std::string throwOn) {
    if (kind == PainterKind::Canvas) {
        game::DrawPlagin::SetCreator(nullptr);
        return;
    }
    // The creator keeps a pointer to this object for the painter count and the shared call list,
    // while throwOn is copied in and handed to each painter made.
    game::DrawPlagin::SetCreator([this, throwOn] {
        ++painters;
        return std::make_unique<game::RecordingPainter>(calls, throwOn);
    });
}

DecorScene::~DecorScene() {
    // The creator is static and would otherwise outlive the object it points to.
    game::DrawPlagin::SetCreator(nullptr);
}

bool DecorScene::UntilOpen(int frames) {
    // Both conditions are needed: the gate flag alone can be true while the manager is still
    // switching levels.
    return StepUntil([&] { return ui().m_clik && !manager().isSwitching(); }, frames, kDt);
}

void DecorScene::GoTo(int level) {
    ui().m_clik = false;  // as the button that asks would leave it
    manager().f_ChoiseLevel(level);
    // The first wait does not look at the gate, so a flag left true from the old level would let
    // UntilOpen pass at once; that is why it is cleared above. At 1/16 s a frame, 200 frames allow
    // 12.5 s for the switch.
    if (!StepUntil([&] { return this->level() == level && !manager().isSwitching(); }, 200, kDt) ||
        !UntilOpen()) {
        throw std::runtime_error("level " + std::to_string(level) + " never opened");
    }
}

void DecorScene::Enter() {
    LoadAndOpenMenu(kDt);
    GoTo(5);
}

void DecorScene::ChooseTool(game::E_Button tool) {
    game::C_Button& pressed = row(tool);
    // The row's last buttons still pop in when the gate opens.
    StepUntil([&] { return pressed.mc_collider->isActiveAndEnabled(); }, 60, kDt);
    Tap(pressed.gameObject(), kDt);
    // The result of the wait above is not checked; a tap that came too early shows up here, when
    // the back button in slot 11 does not appear.
    if (!StepUntil([&] { return ui().m_clik && button(11).gameObject().activeSelf(); }, 120, kDt)) {
        throw std::runtime_error("the decor tool never opened");
    }
}

void DecorScene::Back() {
    game::C_Button& back = button(11);
    StepUntil([&] { return back.mc_collider->isActiveAndEnabled(); }, 60, kDt);
    Tap(back.gameObject(), kDt);
    if (!StepUntil(
            [&] { return ui().m_clik && row(game::E_Button::start).gameObject().activeSelf(); },
            120, kDt)) {
        throw std::runtime_error("the row never came back");
    }
}

void DecorScene::PressChoice(game::E_Decor tool, int id) {
    game::C_ButtonPanel* button = choice(tool, id);
    // choice answers null for an unknown id, which is turned into an exception before the lambda
    // below uses the pointer.
    if (!button) throw std::runtime_error("no choice " + std::to_string(id));
    // Until it has popped in.
    StepUntil([&] { return button->mc_collider->isActiveAndEnabled(); }, 120, kDt);
    Tap(button->gameObject(), kDt);
    UntilOpen();
}

game::C_MG_Decor& DecorScene::decor() const {
    if (!game::C_MG_Decor::mc_this) throw std::runtime_error("no decor level");
    return *game::C_MG_Decor::mc_this;
}

game::C_Draw& DecorScene::brush() const {
    if (!decor().c_draw) throw std::runtime_error("no brush");
    return *decor().c_draw;
}

game::C_Panel& DecorScene::panel(game::E_Decor tool) const {
    // The enum value is the index into the panels; at() throws when it is out of range.
    return *decor().c_panel.at(static_cast<size_t>(tool));
}

game::C_ButtonPanel* DecorScene::choice(game::E_Decor tool, int id) const {
    for (game::C_ButtonPanel* b : panel(tool).c_buttonPanel) {
        if (b && b->m_id == id) return b;
    }
    return nullptr;
}

game::C_Button& DecorScene::row(game::E_Button action) const {
    // Searches slots 7 to 10 by action, so callers need not know which slot holds which button.
    for (int slot = 7; slot <= 10; ++slot) {
        if (button(slot).e_enum == action) return button(slot);
    }
    throw std::runtime_error("no row button");
}

std::vector<game::RecordingPainter::Call> DecorScene::Calls(const std::string& op) const {
    std::vector<game::RecordingPainter::Call> out;
    for (const auto& c : calls) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

std::vector<std::string> DecorScene::Ops() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        out.push_back(c.op);
    return out;
}

}  // namespace testing_support

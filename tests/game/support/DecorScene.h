#pragma once

#include "game/core/E_Button.h"
#include "game/decor/E_Decor.h"
#include "game/decor/RecordingPainter.h"
#include "game/support/GameScene.h"

#include <string>
#include <vector>

namespace game {
class C_ButtonPanel;
class C_Draw;
class C_MG_Decor;
class C_Panel;
}  // namespace game

namespace testing_support {

// How the decor scene's brush paints.
enum class PainterKind { Recording, Canvas };

// The real game scene taken to the decor level, with the recording painter
// (every call in `calls`) or the real CPU canvas. Time steps of 1/16 s are
// exact, so a step of 3 x dt ends a third-second animation on its sixth frame.
class DecorScene : public GameScene {
public:
    static constexpr double kDt = 1.0 / 16;

    explicit DecorScene(PainterKind kind = PainterKind::Recording, std::string throwOn = {});
    ~DecorScene();

    // Menu, then the decor level until its row is up and the gate open.
    void Enter();
    // The level switch to `level` until its entry has opened the gate.
    void GoTo(int level);
    // Presses a row button (diski, paint, decor) and waits for the tool state.
    void ChooseTool(game::E_Button tool);
    // The back button, until the row is up again.
    void Back();
    // Presses the choice button with m_id `id` of the open panel.
    void PressChoice(game::E_Decor tool, int id);
    // Steps until the gate is open; false after `frames`.
    bool UntilOpen(int frames = 120);

    game::C_MG_Decor& decor() const;
    game::C_Draw& brush() const;
    game::C_Panel& panel(game::E_Decor tool) const;
    game::C_ButtonPanel* choice(game::E_Decor tool, int id) const;
    // The row button with this action.
    game::C_Button& row(game::E_Button action) const;

    // Calls whose operation is `op`.
    std::vector<game::RecordingPainter::Call> Calls(const std::string& op) const;
    std::vector<std::string> Ops() const;

    std::vector<game::RecordingPainter::Call> calls;
    int painters = 0;
};

}  // namespace testing_support

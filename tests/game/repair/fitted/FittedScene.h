#pragma once

#include "engine/core/Math.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/surface/SurfaceScene.h"

#include <string_view>
#include <vector>

namespace game {
class C_Touch;
}

namespace testing_support {

// The repair levels of the real game scene, played by touches on the loose
// parts of the fitted-parts tools.
class FittedScene : public SurfaceScene {
public:
    static constexpr int kGarage = game::C_GameMananger::kLevelGarage;
    static constexpr int kMotor = game::C_GameMananger::kLevelMotor;
    static constexpr int kBottom = game::C_GameMananger::kLevelBottom;

    // Enters the level with the tool drawn, taps its button and steps until it
    // is out and its first part (or, for the gearbox, gear) can be taken.
    game::C_Instrument& Choose(int level, std::string_view tool);
    // Taps the bar button of slot k once it can be pressed.
    void TapSlot(int k);
    // Taps the bar button of slot k and waits as Choose does.
    game::C_Instrument& ChooseSlot(int k);
    // The tool's loose parts in their order (the gearbox's gears).
    static std::vector<game::C_Touch*> Parts(game::C_Instrument& tool);
    // Shown with its box on.
    static bool Pickable(const game::C_Touch& part);
    // At its rest place, pickable.
    static bool Home(const game::C_Touch& part);

    // Finger down on the part, a move to world x/y, and up: three frames.
    void Carry(game::C_Touch& part, eng::Vec2 world);
    // Carry to where the part belongs.
    void CarryHome(game::C_Touch& part);
    void Hold(game::C_Touch& part);
    void MoveTo(eng::Vec2 world);
    void Up();
    // Taps the back button (backGarage) and steps until the bar is back.
    void Back();
    // The tool out has its slot finished.
    bool Finished(int slot) const;

    int slot = -1;

private:
    eng::Vec2 m_at;
};

}  // namespace testing_support

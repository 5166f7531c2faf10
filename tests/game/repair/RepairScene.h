#pragma once

#include "engine/core/Math.h"
#include "game/support/GameScene.h"

namespace game {
class A_RepairLevel;
class C_ButtonInstrument;
class C_Instrument;
class C_InstrumentController;
class C_Problem;
}  // namespace game

namespace testing_support {

// 1/16 s is exact in ticks and in float, so step sums hit 1 exactly.
inline constexpr double kRepairDt = 1.0 / 16;

// The game scene opened at the menu, with what the repair tests reach for.
class RepairScene : public GameScene {
public:
    explicit RepairScene(double dt = kRepairDt);

    game::C_InstrumentController& tools() const;
    game::A_RepairLevel& repairLevel(int id) const;
    // The button of bar slot k in the level being played.
    game::C_ButtonInstrument& slotButton(int k) const;
    // The first fault of the tool's active set.
    game::C_Problem& fault(game::C_Instrument& tool) const;

    // Switches to level `id` and steps until its entry has opened the input gate.
    void Enter(int id);
    // Taps the button of slot k and steps until its tool rests and can be taken.
    game::C_Instrument& Take(int k);
    // Finger down on the tool, on its rest place.
    void Press(game::C_Instrument& tool);
    // Moves the held tool so that its working point is at `world`.
    void MoveRayTo(game::C_Instrument& tool, eng::Vec2 world);
    void Release();
    bool Resting(const game::C_Instrument& tool) const;

    double dt;

private:
    eng::Vec2 ToScreen(eng::Vec2 world);
    eng::Vec2 m_finger;
};

}  // namespace testing_support

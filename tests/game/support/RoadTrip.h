#pragma once

#include "game/support/GameScene.h"

namespace game {
class C_Fuel;
class C_MG_Road;
class C_Pedal;
class C_Physics;
}  // namespace game

namespace testing_support {

// The real game scene with the road trip entered as the decor level's start
// button enters it, stepped in frames of one physics step each.
class RoadTrip : public GameScene {
public:
    static constexpr double kDt = 0.02;

    explicit RoadTrip(int width = 1280, int height = 720,
                      const std::filesystem::path& dataDir = {});

    // Presses start (a road trip is counted) and steps until the entry has
    // ended: the input gate opens and the car starts rolling.
    void Start();
    // The pedals can be pressed.
    bool Driving() const;
    // Start, then on until the pedals can be pressed.
    void StartDriving();
    // Taps the finish screen's drive-again and steps until the pedals can be
    // pressed on the new trip.
    void DriveAgain();
    // Steps until the menu has opened the input gate.
    bool InMenu();

    game::C_MG_Road& road() const;
    game::C_Physics& physics() const;
    game::C_Fuel& fuel() const;
    game::C_Pedal& pedal(int i) const;  // 0 gas, 1 brake

    // A finger down on the pedal now, held, and up.
    void PressPedal(int i, int finger = 1);
    void ReleasePedal(int i, int finger = 1);
};

}  // namespace testing_support

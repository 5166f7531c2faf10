#pragma once

namespace game {

class C_CarController;

// Checks the car catalogue's scene data: cars, prices, rims, the buy panel
// and every car's parts. Each problem is one error line starting
// "CarScene: "; the game goes on with what is valid. Answers the count.
int CheckCarScene(const C_CarController& controller);

}  // namespace game

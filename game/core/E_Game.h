#pragma once

namespace game {

// The four repair levels; level id = value + 1.
enum class E_Game {
    garage = 0,
    salon = 1,
    motor = 2,
    bottom = 3,
};

}  // namespace game

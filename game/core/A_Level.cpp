/*
 * Holds the reset that levels share: idle means the object is inactive.
 */
#include "game/core/A_Level.h"

#include "engine/core/GameObject.h"

namespace game {

void A_Level::f_Init() {
    gameObject().SetActive(false);
}

}  // namespace game

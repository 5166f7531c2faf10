#pragma once

namespace game {

class C_GameMananger;

// Checks the game scene's editor-set data once it is loaded and logs each
// problem as an error line: the level list, the manager's parts, the button
// slots, the anchors, the camera, and that every collider tagged "Player" or
// "Input" belongs to a touch object. Answers the number of problems.
int CheckGameScene(const C_GameMananger& manager);

}  // namespace game

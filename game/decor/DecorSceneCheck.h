#pragma once

namespace game {

class C_MG_Decor;

// Checks the decor level's scene data: a panel per tool with its parts, the
// choice buttons' m_id against the rim sprites, the palette and the
// ornaments, scroll stops, and the brush. Each problem is one error line
// starting "DecorScene: "; the level goes on with what is valid. Answers the
// count.
int CheckDecorScene(const C_MG_Decor& decor);

}  // namespace game

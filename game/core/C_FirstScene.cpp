/*
 * Passes control to the scene numbered m_sceneIndex when this object starts.
 */
#include "game/core/C_FirstScene.h"

#include "engine/core/Engine.h"

namespace game {

void C_FirstScene::Fields(eng::FieldSet<C_FirstScene>& f) {
    f.Add("m_sceneIndex", &C_FirstScene::m_sceneIndex);
}

void C_FirstScene::Start() {
    engine().LoadScene(m_sceneIndex);
}

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// The first scene's only job until the preloader exists: load the game scene.
class C_FirstScene : public eng::Behaviour {
public:
    int m_sceneIndex = 1;

    static void Fields(eng::FieldSet<C_FirstScene>& f);

protected:
    void Start() override;
};

}  // namespace game

#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/C_Touch.h"

#include <array>
#include <memory>

namespace game {

class C_Fixtures;

// A light fitting in the interior. The broken one sparks, and while the
// fixtures are out a tap on it opens their close-up.
class C_FixturesProblem : public C_Touch {
public:
    C_Fixtures* c_fixtures = nullptr;
    eng::GameObject* mg_particle = nullptr;                 // the sparks
    eng::SpriteRenderer* ms_spriteRender = nullptr;         // the fitting
    std::array<std::shared_ptr<eng::Sprite>, 2> ms_sprite;  // [0] whole, [1] broken

    static void Fields(eng::FieldSet<C_FixturesProblem>& f);

    using C_Touch::f_Init;
    // Not to be tapped; broken and sparking (_activ) or whole.
    void f_Init(bool _activ);
    // Can be tapped, or not.
    void f_ActivProblem(bool _activ);
    // The tap: the close-up starts.
    void f_Down(eng::Vec2 _clik) override;

protected:
    void OnCreate() override;
};

}  // namespace game

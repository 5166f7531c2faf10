/*
 * Lets the autoplay work through the decor level until the game reaches level 6, then checks the
 * choices it left behind and the pixels it changed. The evidence is the car's own colour texture,
 * copied before the first step and compared afterwards.
 */
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Autoplay.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/support/DecorScene.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DecorScene;
using testing_support::PainterKind;

TEST(AutoplayDecor, PicksRimsPaintsStampsAndSetsOff) {
    DecorScene g(PainterKind::Canvas);
    g.Enter();
    game::C_Car& car = *game::C_CarController::mc_this->c_usedCar;
    const eng::Texture& canvas = *car.ms_carColorWork->sprite->texture();
    // This has to be a copy, because canvas refers to the live texture that the strokes alter.
    const std::vector<std::uint8_t> fresh(canvas.pixels().begin(), canvas.pixels().end());

    game::Autoplay autoplay(*g.e);
    g.e->AddSystem(&autoplay);
    EXPECT_TRUE(g.StepUntil([&] { return g.level() == 6; }, 3000, DecorScene::kDt));
    // The engine holds a pointer to this local, which is destroyed before the scene is.
    g.e->RemoveSystem(&autoplay);

    EXPECT_EQ(game::C_CarController::mc_this->m_idDisk, 2);
    EXPECT_EQ(g.brush().m_idColor, 5);
    EXPECT_EQ(g.decor().m_idTextures, 1);
    EXPECT_EQ(autoplay.drags(), 2);
    // The strokes and stamps are in the car's texture, which the road shows.
    size_t changed = 0;
    for (size_t i = 0; i < fresh.size(); i += 4)
        changed += fresh[i] != canvas.pixels()[i] || fresh[i + 1] != canvas.pixels()[i + 1];
    // Four bytes make a pixel, so this asks for more than a tenth of all pixels.
    EXPECT_GT(changed, fresh.size() / 4 / 10);
    EXPECT_TRUE(car.ms_carColorWork->enabled());
}

}  // namespace

/*
 * Plays finger strokes with the paint tool's brush and checks what follows: the painter's calls,
 * the brush's flight home, the car's animation, spray and sound, and the pixels left on the car.
 * The touch tests use a recording painter, whose calls can be counted and compared, while the
 * paint tests use the canvas painter, which changes a real texture. Painting brings the scene to
 * the point where the brush can be taken, and each Touch then plays one event in one frame.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/support/DecorScene.h"

#include <gtest/gtest.h>

namespace {

using game::E_Button;
using testing_support::DecorScene;
using testing_support::PainterKind;

constexpr double kDt = DecorScene::kDt;

// Looked up anew on each call, so it follows the controller's current car; the scene must be
// loaded first.
game::C_Car& ShownCar() {
    return *game::C_CarController::mc_this->c_usedCar;
}

// The paint tool open and the brush popped in.
struct Painting : DecorScene {
    // The brush can be taken only after its pop-in, hence the eight frames. The calls recorded on
    // the way are dropped last, so the tests count from zero.
    explicit Painting(PainterKind kind = PainterKind::Recording) : DecorScene(kind) {
        Enter();
        ChooseTool(E_Button::paint);
        e.Steps(8, kDt);
        calls.clear();
    }
    eng::Vec2 BrushScreen() { return ScreenOf(brush().gameObject()); }
    // Screen point that puts the brush tip on a world point.
    eng::Vec2 FingerFor(eng::Vec2 tipWorld) {
        // The finger places the brush's origin, not its tip, so the tip's offset is taken off the
        // target. With a tip 0.2 above the origin, a target at y 1 needs the finger at y 0.8.
        const eng::Vec3 offset = brush().mt_ray->position() - brush().transform().position();
        return e->graphics().MainCamera()->WorldToScreenPoint({tipWorld - offset.xy(), 0}).xy();
    }
    // One event and one frame, so successive calls are successive frames and a Began is handled
    // before the Moved that follows.
    void Touch(eng::TouchPhase phase, eng::Vec2 at) {
        e->input().QueueTouch({0, phase, at});
        e.Step(kDt);
    }
    bool Pickable() { return brush().mc_collider->isActiveAndEnabled(); }
};

TEST(C_DrawTouch, DragsEveryFrameAndLiftsAtTheLastTip) {
    Painting g;
    const eng::Vec2 start = g.BrushScreen();
    g.Touch(eng::TouchPhase::Began, start);
    // The frame of the down brings no drag; dragging starts with the next frame.
    EXPECT_EQ(g.Ops(), (std::vector<std::string>{"touchDown"}));
    // The animator shows the new state one frame after the touch, here and after the release
    // below.
    g.e.Step(kDt);
    EXPECT_EQ(ShownCar().ma_anim->stateName(), "EyesClosed");
    EXPECT_TRUE(g.brush().mp_particleColor->emission.enabled);
    EXPECT_FALSE(g.brush().mp_particleDecor->gameObject().activeSelf());

    const eng::Vec2 there = start + eng::Vec2{-80, -40};
    g.Touch(eng::TouchPhase::Moved, there);
    // The finger rests: one drag a frame all the same.
    g.e.Steps(3, kDt);
    const auto drags = g.Calls("touchDragg");
    ASSERT_EQ(drags.size(), 5u);  // the frame after the down, the move, three at rest
    // Index 1 is the frame of the move and index 4 the last one at rest; equal arguments mean that
    // the resting brush does not creep.
    EXPECT_EQ(drags[1].args, drags[4].args);
    // The brush follows the finger (its z stays) and the painter gets the tip.
    eng::Vec2 tip;
    ASSERT_TRUE(g.brush().f_TipScreen(tip));
    EXPECT_NEAR(drags[4].args[0], tip.x, 1e-3);
    EXPECT_NEAR(drags[4].args[1], tip.y, 1e-3);
    // A loose bound, since only the rough position matters here; the exact tip is checked above.
    EXPECT_NEAR(g.BrushScreen().x, there.x, 40);

    g.Touch(eng::TouchPhase::Ended, there);
    const auto ups = g.Calls("touchUp");
    ASSERT_EQ(ups.size(), 1u);
    // The lift must report the same point as the last drag, so that the stroke ends where it was
    // last painted.
    EXPECT_EQ(ups[0].args, drags[4].args);
    EXPECT_FALSE(g.brush().mp_particleColor->emission.enabled);
    g.e.Step(kDt);
    EXPECT_EQ(ShownCar().ma_anim->stateName(), "Happy");
}

TEST(C_DrawTouch, FliesBackInAThirdOfASecondAndCannotBeTakenOnTheWay) {
    Painting g;
    // The local position is kept as the place to return to, taken before the first touch moves the
    // brush.
    const eng::Vec3 rest = g.brush().transform().localPosition();
    g.Touch(eng::TouchPhase::Began, g.BrushScreen());
    g.Touch(eng::TouchPhase::Moved, g.BrushScreen() + eng::Vec2{-150, 0});
    g.Touch(eng::TouchPhase::Ended, g.BrushScreen());
    const double released = eng::Time::time();
    // The limit of 0.3 s stays just short of the third of a second that the flight takes, so the
    // brush must still be out of reach at the start of each pass. Every pass plays two frames,
    // which moves the clock on.
    while (eng::Time::time() - released < 0.3) {
        EXPECT_FALSE(g.Pickable());
        // A tap on it now reaches nothing.
        g.Touch(eng::TouchPhase::Began, g.BrushScreen());
        g.Touch(eng::TouchPhase::Ended, g.BrushScreen());
    }
    // Only the first grab counts; none of the taps during the flight got through.
    EXPECT_TRUE(g.Calls("touchDown").size() == 1);
    // Three more frames carry the clock past the end of the flight.
    g.e.Steps(3, kDt);
    EXPECT_TRUE(g.Pickable());
    const eng::Vec3 back = g.brush().transform().localPosition();
    EXPECT_NEAR(back.x, rest.x, 1e-4);
    EXPECT_NEAR(back.y, rest.y, 1e-4);
    EXPECT_FLOAT_EQ(back.z, rest.z);
}

TEST(C_DrawTouch, ACancelledTouchLiftsTheBrush) {
    Painting g;
    game::C_Sound& sound = *game::C_Sound::mc_this;
    g.Touch(eng::TouchPhase::Began, g.BrushScreen());
    g.Touch(eng::TouchPhase::Moved, g.BrushScreen() + eng::Vec2{-60, 0});
    g.e.Steps(3, kDt);
    EXPECT_TRUE(sound.ma_other->isPlaying());  // the spray loops
    // The cancel reaches the brush in the next step and must end the stroke as a lift does: one
    // touchUp, no held object, and sound and spray off.
    g.e->input().CancelAll();
    g.e.Step(kDt);
    EXPECT_EQ(g.Calls("touchUp").size(), 1u);
    EXPECT_EQ(game::C_TouchController::mc_this->c_touch, nullptr);
    EXPECT_FALSE(sound.ma_other->isPlaying());
    EXPECT_FALSE(g.brush().mp_particleColor->emission.enabled);
    const size_t drags = g.Calls("touchDragg").size();
    g.e.Steps(3, kDt);
    EXPECT_EQ(g.Calls("touchDragg").size(), drags);  // no more spraying
}

TEST(C_DrawPaint, AStrokeAtTheLayerCentrePaintsTheCentreTexels) {
    Painting g(PainterKind::Canvas);
    game::C_Car& car = ShownCar();
    eng::SpriteRenderer& layer = *car.ms_carColorWork;
    // The reference is taken before the stroke and read after it, so the test also relies on the
    // painter writing into this same texture instead of replacing it.
    const eng::Texture& canvas = *layer.sprite->texture();
    const eng::Texture& art = *car.f_GetSpriteCarArt()->texture();
    const int cx = canvas.width() / 2;
    const int cy = canvas.height() / 2 + 10;  // the centre row is a door line: a body texel
    // A transparent texel would lie outside the car's body and could say nothing about the paint.
    ASSERT_GT(art.GetPixel(cx, cy).a, 0);
    // Before the stroke the canvas is the art in the factory colour.
    EXPECT_EQ(canvas.GetPixel(cx, cy).r,
              eng::Color::ToByte(art.GetPixel(cx, cy).r / 255.0f * car.mc_startColor.r));

    const eng::Color blue = g.brush().mc_color[7];
    g.brush().f_ChangeColor(7);
    // Texture rows count downwards and world y upwards, so the texel 10 rows past the centre is 10
    // / 100 = 0.1 units below it, at 100 pixels per unit.
    const eng::Vec3 centre = layer.transform().TransformPoint({0, -10 / 100.0f, 0});
    g.Touch(eng::TouchPhase::Began, g.BrushScreen());
    g.Touch(eng::TouchPhase::Moved, g.FingerFor(centre.xy()));
    g.Touch(eng::TouchPhase::Ended, g.FingerFor(centre.xy()));
    const eng::Color32 painted = canvas.GetPixel(cx, cy);
    const eng::Color32 shade = art.GetPixel(cx, cy);
    // Paint is multiplied by the art's shading: a brush channel of 200 on a shade of 128 gives 200
    // * 128 / 255, about 100. The margin of 2 allows for rounding.
    EXPECT_NEAR(painted.r, eng::Color::ToByte(blue.r) * shade.r / 255.0, 2);
    EXPECT_NEAR(painted.g, eng::Color::ToByte(blue.g) * shade.g / 255.0, 2);
    EXPECT_NEAR(painted.b, eng::Color::ToByte(blue.b) * shade.b / 255.0, 2);
    // Far from the stroke the factory colour stays; the shared art is untouched.
    EXPECT_EQ(canvas.GetPixel(30, 190),
              eng::Color32::From(eng::Color{art.GetPixel(30, 190).r / 255.0f * car.mc_startColor.r,
                                            art.GetPixel(30, 190).g / 255.0f * car.mc_startColor.g,
                                            art.GetPixel(30, 190).b / 255.0f * car.mc_startColor.b,
                                            art.GetPixel(30, 190).a / 255.0f}));
    EXPECT_NE(art.GetPixel(cx, cy), painted);
    // The plain colour layer still points at the shared art; only the work layer has the painted
    // copy.
    EXPECT_EQ(car.ms_carColor->sprite->texture().get(), &art);
}

TEST(C_DrawPaint, EachCarHasItsOwnCanvasAndEveryVisitStartsUnpainted) {
    Painting g(PainterKind::Canvas);
    game::C_Car& first = ShownCar();
    // Kept as a bare address to tell later whether the car still has the same texture object.
    const eng::Texture* canvas = first.ms_carColorWork->sprite->texture().get();
    g.brush().f_ChangeColor(7);  // not the red of the first car
    g.Touch(eng::TouchPhase::Began, g.BrushScreen());
    g.Touch(eng::TouchPhase::Moved,
            g.FingerFor(first.ms_carColorWork->transform().position().xy()));
    g.Touch(eng::TouchPhase::Ended, g.BrushScreen());
    // A copy of the bytes, because the next visit rewrites this canvas in place.
    const std::vector<std::uint8_t> painted(canvas->pixels().begin(), canvas->pixels().end());

    // The road shows the paint: neither the switch nor the road form hides it.
    g.GoTo(6);
    EXPECT_TRUE(first.gameObject().activeInHierarchy());
    EXPECT_TRUE(first.ms_carColorWork->enabled());
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), canvas->pixels().begin()));

    // The next visit starts from the unpainted car, on the same canvas.
    g.GoTo(5);
    EXPECT_EQ(first.ms_carColorWork->sprite->texture().get(), canvas);
    // Same texture object but other pixels: the canvas is reused and its paint is gone.
    EXPECT_FALSE(std::equal(painted.begin(), painted.end(), canvas->pixels().begin()));

    // Another car gets a canvas of its own.
    game::C_Car& second = *game::C_CarController::mc_this->c_car[1];
    // The second car has not been shown yet, so its canvas is requested directly. It must differ
    // both from the first car's canvas and from the second car's own art, or painting would change
    // a texture that others use.
    second.f_GetSpriteCar();
    EXPECT_NE(second.ms_carColorWork->sprite->texture().get(), canvas);
    EXPECT_NE(second.ms_carColorWork->sprite->texture(), second.f_GetSpriteCarArt()->texture());
}

}  // namespace

/*
 * Plays the decor level, number 5, inside the full game scene and checks three sides of it: the
 * calls that reach the painter, the buttons, panels and brush that show, and the scrolling of the
 * choice strips. Every test builds its own scene, gets to the menu or into the level, then acts by
 * taps, tool choices or direct calls and steps the engine so that timed changes can happen. The
 * scene records painter calls in g.calls, which grows until a test clears it, so a test clears it
 * when it wants only the calls of its next action.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/decor/C_ArrowPanel.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"
#include "game/decor/DrawPlagin.h"
#include "game/support/DecorScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using game::E_Button;
using game::E_Decor;
using testing_support::DecorScene;

constexpr double kDt = DecorScene::kDt;

// The order is part of the check: colour and size first, then the canvas, then the stroke width.
// It is compared with the whole recorded list, so an extra call fails as well as a missing one.
std::vector<std::string> EntryOps() {
    return {"initPaint", "addBitmap", "setStrokeWidth"};
}

// Reads the button's own active flag, so a button under a hidden parent still counts as shown.
bool Shown(const game::C_Button& button) {
    return button.gameObject().activeSelf();
}

TEST(C_MG_DecorEntry, StartsAPainterOnTheCarAndOpensTheRowAfterItsSequence) {
    eng::LogCapture log;
    DecorScene g;
    g.LoadAndOpenMenu(kDt);
    // The level is chosen by a direct call and not by a tap, so the gate is shut by hand; the
    // checks further down can then see the entry open it.
    g.ui().m_clik = false;
    g.manager().f_ChoiseLevel(5);
    // Fatal on a timeout, because the lines below index g.calls and would read past its end if the
    // entry had not run.
    ASSERT_TRUE(
        g.StepUntil([&] { return g.level() == 5 && !g.manager().isSwitching(); }, 200, kDt));
    EXPECT_EQ(g.Ops(), EntryOps());
    EXPECT_EQ(g.painters, 1);
    auto& cars = *game::C_CarController::mc_this;
    const game::C_Car& car = *cars.c_usedCar;
    // The arguments are recorded as floats: places 0 to 3 are the start colour, 4 is the brush
    // diameter, 5 is the number 5 and 6 is 720 / 800 = 0.9. Only the last is a fraction, so it
    // alone is compared with a tolerance.
    const auto& init = g.calls[0].args;
    EXPECT_EQ((std::vector<float>{init.begin(), init.begin() + 4}),
              (std::vector<float>{car.mc_startColor.r, car.mc_startColor.g, car.mc_startColor.b,
                                  car.mc_startColor.a}));
    EXPECT_EQ(init[4], static_cast<float>(g.brush().m_diametr));
    EXPECT_EQ(init[5], 5);
    EXPECT_FLOAT_EQ(init[6], 720.0f / 800);
    // The layer handed over is the car's own paint texture, now shown.
    EXPECT_TRUE(car.ms_carColorWork->enabled());
    // The recorder holds numbers only, so the texture is recognised by its id, converted to float
    // like the other arguments.
    EXPECT_EQ(g.calls[1].args[2], static_cast<float>(car.ms_carColorWork->sprite->texture()->id()));
    EXPECT_EQ(g.calls[2].args[0], static_cast<float>(g.brush().m_diametr));

    // The row comes up one button after the other; the gate opens with the
    // last, about 1.4 s in; back, panels and brush stay hidden.
    const double entered = eng::Time::time();
    // The gate is tested before each step, so the last test happens just under 1.3 s, leaving a
    // margin before the expected opening.
    while (eng::Time::time() - entered < 1.3) {
        EXPECT_FALSE(g.ui().m_clik);
        g.e.Step(kDt);
    }
    EXPECT_TRUE(g.UntilOpen(4));
    for (int slot : {5, 7, 8, 9, 10})
        EXPECT_TRUE(Shown(g.button(slot))) << slot;
    EXPECT_FALSE(Shown(g.button(11)));
    EXPECT_FALSE(g.brush().gameObject().activeSelf());
    for (E_Decor tool : {E_Decor::disk, E_Decor::paint, E_Decor::decor})
        EXPECT_FALSE(g.panel(tool).gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

TEST(C_MG_DecorEntry, ASecondVisitMakesANewPainterAndStartsAgain) {
    DecorScene g;
    g.Enter();
    g.GoTo(0);
    // Drops the calls of the first visit so that Ops() holds the second entry alone. The painters
    // count is not reset, which is why it must read 2.
    g.calls.clear();
    g.GoTo(5);
    EXPECT_EQ(g.painters, 2);
    EXPECT_EQ(g.Ops(), EntryOps());
}

TEST(C_MG_DecorEntry, AFailingPainterLeavesTheCarUnpaintedAndTheLevelWorking) {
    struct Case {
        const char* name;
        std::string throwOn;        // the recording painter throws here
        bool creatorFails = false;  // or no painter can be made at all
    };
    const Case cases[] = {
        {"initPaint throws", "initPaint"},
        {"addBitmap throws", "addBitmap"},
        {"setStrokeWidth throws", "setStrokeWidth"},
        {"touchDown throws", "touchDown"},
        {"no painter", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        DecorScene g(testing_support::PainterKind::Recording, c.throwOn);
        // The creator is swapped after the scene is built but before Enter, because the entry is
        // the moment a painter is made.
        if (c.creatorFails) {
            game::DrawPlagin::SetCreator(
                []() -> std::unique_ptr<game::IPainter> { throw std::runtime_error("no plugin"); });
        }
        g.Enter();
        // The row of tools must come up in every case, whichever painter call failed.
        EXPECT_TRUE(Shown(g.row(E_Button::start)));
        // A painter lost at the entry never started the canvas: the car
        // shows its factory colour.
        const bool lostAtEntry = c.creatorFails || c.throwOn != "touchDown";
        EXPECT_EQ(game::C_CarController::mc_this->c_usedCar->ms_carColorWork->enabled(),
                  !lostAtEntry);
        // The brush still works; after the failure nothing more reaches the painter.
        g.ChooseTool(E_Button::paint);
        // A tap can only hit the brush once its collider is on, so this waits up to 60 steps for
        // it.
        g.StepUntil([&] { return g.brush().mc_collider->isActiveAndEnabled(); }, 60, kDt);
        // Taken just before the tap. When touchDown throws, that one call is still recorded and
        // then the painter is dropped, so the rest of the same tap adds nothing: seen + 1. When
        // the painter was lost at the entry, the count stays at seen.
        const size_t seen = g.calls.size();
        g.TapAt(g.ScreenOf(g.brush().gameObject()), kDt);
        if (c.throwOn == "touchDown") {
            EXPECT_EQ(g.calls.size(), seen + 1);
        } else if (!c.creatorFails) {
            EXPECT_EQ(g.calls.size(), seen);
        }
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "DrawPlagin"));
        // By now the painter is gone in all five cases, whether it was lost at the entry or at the
        // tap.
        EXPECT_FALSE(g.brush().drawPlagin->f_HasPainter());
        g.Back();
        EXPECT_TRUE(g.ui().m_clik);
    }
}

TEST(C_MG_DecorTools, RimsShowNoBrushAndChangeTheCarAtOnce) {
    DecorScene g;
    g.Enter();
    auto& cars = *game::C_CarController::mc_this;
    game::C_Car& car = *cars.c_usedCar;
    g.ChooseTool(E_Button::diski);
    EXPECT_TRUE(g.panel(E_Decor::disk).gameObject().activeSelf());
    EXPECT_FALSE(g.brush().gameObject().activeSelf());
    // An open panel takes the place of the tool row, so these buttons must be hidden.
    for (int slot : {5, 7, 8, 9, 10})
        EXPECT_FALSE(Shown(g.button(slot))) << slot;
    // One press has to change the stored id and both wheels straight away; no step is made before
    // the sprites are compared.
    g.PressChoice(E_Decor::disk, 3);
    EXPECT_EQ(cars.m_idDisk, 3);
    EXPECT_EQ(car.ms_disk[0]->sprite, cars.ms_disk[3]);
    EXPECT_EQ(car.ms_disk[1]->sprite, cars.ms_disk[3]);
    // The animator needs a step to move to its new state before the name is read.
    g.e.Step(kDt);
    EXPECT_EQ(car.ma_anim->stateName(), "Happy");
    // The marker frames the pressed rim.
    const game::C_Panel& rims = g.panel(E_Decor::disk);
    EXPECT_EQ(rims.mt_choise->parent(), g.choice(E_Decor::disk, 3)->mt_trans);
    // The call list was not cleared in this test, so this covers the entry as well as the rim
    // choice.
    EXPECT_TRUE(g.Calls("setColor").empty());
}

TEST(C_MG_DecorTools, ReopeningAPanelReappliesItsChoice) {
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::decor);
    EXPECT_TRUE(g.brush().gameObject().activeSelf());
    // Choosing an ornament also switches the brush out of colour mode, which the paint panel has
    // to undo later.
    g.PressChoice(E_Decor::decor, 2);
    EXPECT_EQ(g.decor().m_idTextures, 2);
    EXPECT_FALSE(g.brush().m_color);
    EXPECT_FALSE(g.Calls("setObstraction").empty());
    g.Back();
    EXPECT_FALSE(g.brush().gameObject().activeSelf());

    // Paint after stickers: back to colour with the colour in force.
    g.brush().m_idColor = 4;
    // After this, the first setColor found must come from opening the panel, since nothing is
    // pressed in it.
    g.calls.clear();
    g.ChooseTool(E_Button::paint);
    const auto colours = g.Calls("setColor");
    ASSERT_FALSE(colours.empty());
    const eng::Color green = g.brush().mc_color[4];
    // The fifth number is the bool argument of setColor, where false is recorded as 0.
    EXPECT_EQ(colours[0].args, (std::vector<float>{green.r, green.g, green.b, green.a, 0}));
    EXPECT_TRUE(g.brush().m_color);
    EXPECT_EQ(g.brush().ms_spriteRenderer->color, green);
    const game::C_Panel& paint = g.panel(E_Decor::paint);
    // Colour 4 was written straight into the brush, so the marker can only be right if the panel
    // reads the brush's value when it opens.
    EXPECT_EQ(paint.mt_choise->parent(), g.choice(E_Decor::paint, 4)->mt_trans);
    EXPECT_TRUE(paint.mt_choise->gameObject().activeSelf());
    g.Back();

    // The stickers panel comes back to its ornament.
    g.calls.clear();
    g.ChooseTool(E_Button::decor);
    const auto ornaments = g.Calls("setObstraction");
    ASSERT_FALSE(ornaments.empty());
    // The last argument of setObstraction is the stamp width, which has to match the brush
    // diameter.
    EXPECT_EQ(ornaments[0].args.back(), static_cast<float>(g.brush().m_diametr));
    const game::C_Panel& stickers = g.panel(E_Decor::decor);
    EXPECT_EQ(stickers.mt_choise->parent(), g.choice(E_Decor::decor, 2)->mt_trans);
}

TEST(C_MG_DecorTools, AChoiceNoButtonOffersHidesTheMarkerAndKeepsTheBrush) {
    eng::LogCapture log;
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::paint);
    game::C_Panel& paint = g.panel(E_Decor::paint);
    const int before = g.brush().m_idColor;
    // Called directly because no button carries the id 99. The press is turned down: the marker
    // goes away, an error is logged and the old colour stays.
    paint.f_ClikButton(99);
    EXPECT_FALSE(paint.mt_choise->gameObject().activeSelf());
    EXPECT_EQ(g.brush().m_idColor, before);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no colour 99"));
    g.decor().f_SetTextures(-1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no ornament -1"));
    // A refused ornament must leave the stored index as it was, here 0.
    EXPECT_EQ(g.decor().m_idTextures, 0);
}

TEST(C_MG_DecorTools, TheMarkerFindsAChoiceByItsIdNotItsPlace) {
    DecorScene g;
    g.Enter();
    game::C_Panel& paint = g.panel(E_Decor::paint);
    // Two colours swapped in the strip: a button's place no longer tells its colour.
    game::C_ButtonPanel& second = *paint.c_buttonPanel[1];
    game::C_ButtonPanel& fourth = *paint.c_buttonPanel[3];
    second.m_id = 3;
    fourth.m_id = 1;
    g.brush().m_idColor = 3;
    g.ChooseTool(E_Button::paint);
    // Colour 3 now belongs to c_buttonPanel[1]. A marker placed by index would land on
    // c_buttonPanel[3], which offers colour 1.
    EXPECT_EQ(paint.mt_choise->parent(), second.mt_trans);
    EXPECT_EQ(g.brush().ms_spriteRenderer->color, g.brush().mc_color[3]);
    g.PressChoice(E_Decor::paint, 1);
    EXPECT_EQ(g.brush().m_idColor, 1);
    EXPECT_EQ(paint.mt_choise->parent(), fourth.mt_trans);
}

TEST(C_MG_DecorTools, TheLeaveClosesEveryPanelAndTheBrush) {
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::paint);
    // Back is not pressed first, so the leave itself has to close the open panel and the brush.
    g.manager().f_ChoiseLevel(0);  // as if left from the tool state
    g.e.Steps(12, kDt);
    EXPECT_FALSE(g.brush().gameObject().activeSelf());
    EXPECT_FALSE(g.panel(E_Decor::paint).gameObject().activeSelf());
    for (int slot : {5, 6, 7, 8, 9, 10, 11})
        EXPECT_FALSE(Shown(g.button(slot))) << slot;
}

TEST(C_MG_DecorTools, OutsideTheDecorLevelAToolChoiceOnlyReopensTheGate) {
    eng::LogCapture log;
    DecorScene g;
    g.LoadAndOpenMenu(kDt);
    // Shut as it would be after a press. The refused choice must open it again, or the menu would
    // stay deaf to input.
    g.ui().m_clik = false;
    g.ui().f_Clik(E_Button::paint);
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the decor level is not shown"));
    EXPECT_FALSE(g.panel(E_Decor::paint).gameObject().activeSelf());
}

TEST(C_PanelScroll, StaysWithinTheFirstAndLastStop) {
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::paint);
    game::C_Panel& paint = g.panel(E_Decor::paint);
    const auto& stops = paint.m_scrollPos;
    // The second case expects stop 1, which exists only with two stops or more.
    ASSERT_GE(stops.size(), 2u);
    struct Case {
        int direction;
        int stop;
    };
    // The cases run in order on one panel, each from where the last one ended. With three stops
    // the index goes 0, 1, 2, 2, 0: a step past either end is cut to that end.
    const Case cases[] = {{-1, 0},
                          {1, 1},
                          {100, static_cast<int>(stops.size()) - 1},
                          {1, static_cast<int>(stops.size()) - 1},
                          {-100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        paint.f_Muve(c.direction);
        EXPECT_EQ(paint.m_idScrollPos, c.stop);
        // The index changes at once but the strip slides, so its height is compared only after
        // these steps.
        g.e.Steps(7, kDt);  // a third of a second
        EXPECT_FLOAT_EQ(paint.mt_muve->localPosition().y, stops[static_cast<size_t>(c.stop)]);
    }
    // A panel without stops does not scroll.
    paint.m_scrollPos.clear();
    const float y = paint.mt_muve->localPosition().y;
    paint.f_Muve(1);
    g.e.Steps(7, kDt);
    EXPECT_FLOAT_EQ(paint.mt_muve->localPosition().y, y);
}

TEST(C_PanelScroll, TheArrowsScrollAndAChoiceOutOfTheWindowIsNotPressed) {
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::paint);
    game::C_Panel& paint = g.panel(E_Decor::paint);
    game::C_ButtonPanel* hidden = g.choice(E_Decor::paint, 11);
    // Fatal, because the pointer is used right below.
    ASSERT_TRUE(hidden);
    g.e.Steps(40, kDt);  // every choice has popped in
    // Below the window: hidden by the mask, and not pickable.
    EXPECT_FALSE(paint.f_InWindow(hidden->transform().position().xy()));
    EXPECT_FALSE(hidden->mc_collider->isActiveAndEnabled());
    // A direct call goes past picking, so the press has to be turned down even without the
    // collider's help.
    hidden->f_Down({});
    g.e.Steps(8, kDt);
    EXPECT_NE(g.brush().m_idColor, 11);

    game::C_ArrowPanel& down = *paint.c_arrowPanel[1];
    // One tap more than the way to the end needs. With three stops the index goes 1, 2, 2, so the
    // last tap also shows that the arrow stops there.
    for (size_t i = 0; i < paint.m_scrollPos.size(); ++i) {
        g.Tap(down.gameObject(), kDt);
        EXPECT_TRUE(g.ui().m_clik);  // an arrow leaves the gate open
    }
    // Lets the last slide finish; the choice is in the window only when the strip has arrived.
    g.e.Steps(7, kDt);
    EXPECT_EQ(paint.m_idScrollPos, static_cast<int>(paint.m_scrollPos.size()) - 1);
    EXPECT_TRUE(paint.f_InWindow(hidden->transform().position().xy()));
    g.PressChoice(E_Decor::paint, 11);
    EXPECT_EQ(g.brush().m_idColor, 11);
}

TEST(C_PanelScroll, EveryLevelSwitchScrollsBackToTheFirstStop) {
    DecorScene g;
    g.Enter();
    g.ChooseTool(E_Button::decor);
    // Moves the strip away from its start; without this the checks below would pass even if
    // nothing scrolled back.
    g.panel(E_Decor::decor).f_Muve(2);
    g.Back();
    g.GoTo(0);
    EXPECT_EQ(g.panel(E_Decor::decor).m_idScrollPos, 0);
    EXPECT_FLOAT_EQ(g.panel(E_Decor::decor).mt_muve->localPosition().y, 0.3f);
}

}  // namespace

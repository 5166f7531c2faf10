#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/support/GameScene.h"
#include "game/support/Recorders.h"
#include "service/core/ZeloCenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::E_Button;
using service::EButtonResponse;
using testing_support::g_gameCalls;
using testing_support::GameScene;

TEST(C_UIAnchors, SitOnTheEdgesOfTheContent) {
    struct Case {
        int width, height;
        float edge;        // half the content's width: the camera is 2 units tall
        float turnedEdge;  // after the screen turns
    };
    // Narrower than the scene's least width (3.5555 units), the content is
    // letterboxed and the anchors stay at its edges.
    constexpr float kLeast = 3.5555f / 2;
    for (const Case& c : {Case{1280, 720, 16.0f / 9, kLeast}, Case{720, 1280, kLeast, 16.0f / 9},
                          Case{2340, 1080, 2340.0f / 1080, kLeast}}) {
        SCOPED_TRACE(c.width);
        GameScene g(testing_support::CenterAnswer::Present, c.width, c.height);
        g.LoadAndOpenMenu();
        game::C_UI& ui = g.ui();
        EXPECT_NEAR(ui.mt_leftAnchor->position().x, -c.edge, 1e-5);
        EXPECT_NEAR(ui.mt_rightAnchor->position().x, c.edge, 1e-5);
        EXPECT_FLOAT_EQ(ui.mt_leftAnchor->position().y, 0);
        EXPECT_FLOAT_EQ(ui.mt_rightAnchor->position().z, -1);  // kept

        // Turning the screen moves them along on the next frame.
        g.e->screen().SetSize(c.height, c.width);
        g.e.Step();
        EXPECT_NEAR(ui.mt_rightAnchor->position().x, c.turnedEdge, 1e-5);
    }
}

struct ActionCase {
    const char* name;
    E_Button action;
    bool gateAfter;
    // Checks the call made; may answer the service and check again.
    std::function<void(GameScene&)> check;
};

void AnswerQuit(GameScene& g, EButtonResponse answer, int appQuits) {
    EXPECT_EQ(g.service.center.quitTries, 1);
    EXPECT_FALSE(g.ui().m_clik);  // until the dialog answers
    ASSERT_TRUE(g.service.center.quitAnswer);
    g.service.center.quitAnswer(answer);
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_EQ(g.service.center.appQuits, appQuits);
}

TEST(C_UIActions, OneTable) {
    const ActionCase cases[] = {
        {"quit, yes", E_Button::quit, true,
         [](GameScene& g) { AnswerQuit(g, EButtonResponse::_YES, 1); }},
        {"quit, no", E_Button::quit, true,
         [](GameScene& g) { AnswerQuit(g, EButtonResponse::_NO, 0); }},
        {"quit, later", E_Button::quit, true,
         [](GameScene& g) { AnswerQuit(g, EButtonResponse::_LAITER, 0); }},
        {"quit, escape", E_Button::quit, true,
         [](GameScene& g) { AnswerQuit(g, EButtonResponse::_ESC, 0); }},
        {"settings", E_Button::rate, true,
         [](GameScene& g) {
             auto& center = g.service.center;
             ASSERT_TRUE(center.settingClosed && center.settingFinish);
             g.ui().m_clik = true;
             center.settingClosed(false);  // the screen comes up
             EXPECT_FALSE(g.ui().m_clik);
             center.music = false;
             center.settingClosed(true);  // it goes
             EXPECT_TRUE(g.ui().m_clik);
             EXPECT_FALSE(game::C_Sound::m_isMusic);  // the switches are read again
             g.ui().m_clik = false;
             center.settingFinish();
         }},
        {"previous car wraps to the last", E_Button::arrowChoiseLeft, true,
         [](GameScene&) {
             auto& cars = *game::C_CarController::mc_this;
             EXPECT_EQ(cars.m_idCar, static_cast<int>(cars.c_car.size()) - 1);
         }},
        {"next car", E_Button::arrowChoiseRight, true,
         [](GameScene&) { EXPECT_EQ(game::C_CarController::mc_this->m_idCar, 1); }},
        {"back to the menu", E_Button::backMeny, false,
         [](GameScene& g) { EXPECT_TRUE(g.manager().isSwitching()); }},
        {"leave the tool", E_Button::backGarage, false,
         [](GameScene&) { EXPECT_EQ(g_gameCalls.back(), "Start.f_ReturnInstrument(false)"); }},
        {"off on the road", E_Button::start, false,
         [](GameScene& g) {
             EXPECT_EQ(g.ui().m_countRoad, 1);
             g.e.Step();  // the menu's leave ends
             EXPECT_EQ(g.level(), 6);
         }},
        {"rims", E_Button::diski, true, nullptr},
        {"paint", E_Button::paint, true, nullptr},
        {"stickers", E_Button::decor, true, nullptr},
        {"buy", E_Button::buyCar, true, nullptr},
        {"next does nothing", E_Button::next, false, nullptr},
        {"restart does nothing", E_Button::restart, false, nullptr},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        GameScene g;
        testing_support::RegisterRecorders(g.e->registry());
        g.LoadAndOpenMenu();
        g.ui().m_clik = false;  // as the press left it
        g.service.calls.clear();
        g.ui().f_Clik(c.action);
        if (c.check) c.check(g);
        EXPECT_EQ(g.ui().m_clik, c.gateAfter);
        bool switching = c.action == E_Button::backMeny || c.action == E_Button::start;
        EXPECT_EQ(g.manager().isSwitching(), switching);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

TEST(C_UIActions, DecorButtonsChooseTheDecorTools) {
    eng::LogCapture log;
    GameScene g;
    g.LoadAndOpenMenu();
    g.ui().f_Clik(E_Button::diski);
    g.ui().f_Clik(E_Button::paint);
    g.ui().f_Clik(E_Button::decor);
    EXPECT_TRUE(log.Contains("f_ChoiseInstrument: 0"));
    EXPECT_TRUE(log.Contains("f_ChoiseInstrument: 1"));
    EXPECT_TRUE(log.Contains("f_ChoiseInstrument: 2"));
}

TEST(C_UIActions, WithoutAServiceCenterTheGateReopens) {
    eng::LogCapture log;
    GameScene g;
    g.LoadAndOpenMenu();
    service::ZeloCenter::SetThis(nullptr);
    for (E_Button action : {E_Button::quit, E_Button::rate}) {
        g.ui().m_clik = false;
        g.ui().f_Clik(action);
        EXPECT_TRUE(g.ui().m_clik);
    }
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 2);
}

// 1/16 s frames: the press's step grows by 3/16 a frame and reaches 1 on the
// sixth, so the action runs on the seventh frame from the tap.
TEST(C_ButtonPress, TheActionFollowsThePressAnimation) {
    constexpr double kDt = 1.0 / 16;
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    g.e.Steps(10, kDt);  // the arrows have popped in
    game::C_Button& arrow = g.button(4);
    auto& cars = *game::C_CarController::mc_this;
    ASSERT_TRUE(arrow.mc_collider->isActiveAndEnabled());

    g.e->input().QueueTouch({0, eng::TouchPhase::Began, g.ScreenOf(arrow.gameObject())});
    g.e.Step(kDt);
    EXPECT_FALSE(g.ui().m_clik);
    EXPECT_FALSE(arrow.mc_collider->isActiveAndEnabled());
    g.e->input().QueueTouch({0, eng::TouchPhase::Ended, g.ScreenOf(arrow.gameObject())});
    g.e.Step(kDt);
    EXPECT_LT(arrow.mt_trans->localScale().x, 0.99);  // pressed in
    // A second tap during the press reaches nothing.
    g.TapAt(g.ScreenOf(arrow.gameObject()), kDt);
    g.e.Steps(2, kDt);
    EXPECT_EQ(cars.m_idCar, 0);
    g.e.Step(kDt);
    EXPECT_EQ(cars.m_idCar, 1);
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_TRUE(arrow.mc_collider->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(arrow.mt_trans->localScale().x, 1);
    g.e.Steps(10, kDt);
    EXPECT_EQ(cars.m_idCar, 1);
}

TEST(C_ButtonActiv, ShowAndHide) {
    constexpr double kDt = 1.0 / 16;
    GameScene g;
    g.LoadAndOpenMenu(kDt);
    g.e.Steps(10, kDt);
    game::C_Button& shown = g.button(4);
    game::C_Button& hidden = g.button(5);

    // Asking for the state it is in changes nothing.
    shown.f_Activ(true);
    hidden.f_Activ(false);
    EXPECT_EQ(shown.RunningSequenceCount(), 0u);
    EXPECT_FALSE(hidden.gameObject().activeSelf());

    // The pop-in: collider off until its end, overshoot on the way.
    hidden.f_Activ(true);
    EXPECT_TRUE(hidden.gameObject().activeSelf());
    EXPECT_FALSE(hidden.mc_collider->isActiveAndEnabled());
    g.e.Steps(4, kDt);  // step 0.9375: past the 1.1 key at 0.8
    EXPECT_GT(hidden.mt_trans->localScale().x, 1);
    g.e.Step(kDt);  // step 1.125: the last scale
    EXPECT_FLOAT_EQ(hidden.mt_trans->localScale().x, 1);
    EXPECT_FALSE(hidden.mc_collider->isActiveAndEnabled());
    g.e.Step(kDt);  // the resume that ends it
    EXPECT_TRUE(hidden.mc_collider->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(hidden.mt_trans->localScale().x, 1);

    // f_Activ(true) during the shrink does nothing: the button ends hidden.
    shown.f_Activ(false);
    g.e.Step(kDt);
    shown.f_Activ(true);
    g.e.Steps(6, kDt);
    EXPECT_FALSE(shown.gameObject().activeSelf());
    EXPECT_FALSE(shown.mc_collider->enabled());

    // A shrink during the pop-in takes over.
    shown.f_Activ(true);
    g.e.Step(kDt);
    shown.f_Activ(false);
    g.e.Steps(8, kDt);
    EXPECT_FALSE(shown.gameObject().activeSelf());
    EXPECT_FALSE(shown.mc_collider->enabled());
}

}  // namespace

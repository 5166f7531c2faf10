/*
 * Exercises the cars in the menu: stepping through them, locks and prices, buying, touches, the
 * change for the road and the stored keys. The Menu fixture stores the coins, opens the menu and
 * waits until the first car has popped in. Tests then act through taps, queued touches or direct
 * calls, and step frames of kDt until an animation is over. The flag m_clik runs through many of
 * them: it is false while a press is being answered and true once the menu takes input again.
 * Controller, coins and sounds are reached through static pointers, so they are read only after
 * the menu has been opened.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/core/C_Sound.h"

#include <string>
#include <vector>

namespace {

using game::C_Car;
using game::C_CarController;
using testing_support::CenterAnswer;
using testing_support::GameScene;

// 1/16 s is exact in ticks and in float: a step of 3 x dt reaches 1 on the
// sixth frame, one of 4 x dt on the fourth.
constexpr double kDt = 1.0 / 16;

// Reads the static pointer on every call instead of keeping a reference, since each case builds a
// new scene. It is dereferenced unchecked, so the menu must be open first.
C_CarController& Cars() {
    return *C_CarController::mc_this;
}

// The pointer is tested because a car prepared for the road has no collider, and the enabled state
// because the collider is off while a touched car jiggles.
bool Touchable(const C_Car& car) {
    return car.gameObject().activeInHierarchy() && car.mc_collider &&
           car.mc_collider->isActiveAndEnabled();
}

// The menu with its first car popped in.
struct Menu : GameScene {
    // A folder given here holds the stored coins and car keys, so a second Menu on the same folder
    // sees what the first one bought.
    explicit Menu(const std::filesystem::path& dataDir = {})
        : GameScene(CenterAnswer::Present, 1280, 720, dataDir) {}
    void Open(int coins = 0) {
        // The coins are stored before the scene loads, because the coin total is taken from the
        // store at start-up.
        e->prefs().SetInt("Coint", coins);
        LoadAndOpenMenu(kDt);
        // Ten frames outlast the pop-in, which is over within eight, so the car is at full size
        // and touchable.
        e.Steps(10, kDt);
    }
    // The arrows' action, as the press leaves it.
    void Choise(int direction) {
        ui().m_clik = false;
        ui().f_Clik(direction < 0 ? game::E_Button::arrowChoiseLeft
                                  : game::E_Button::arrowChoiseRight);
        e.Steps(10, kDt);
    }
    game::C_BuyCar& panel() { return *Cars().c_bayCar; }
};

TEST(C_CarControllerChoise, WrapsAroundWithOneAndWithThreeCars) {
    struct Case {
        size_t cars;
        std::vector<int> directions;
        std::vector<int> shown;
    };
    // From car 0 of three, -1 wraps to 2, four steps of +1 give 0, 1, 2, 0, and the last -1 gives
    // 2 again. With a single car each step lands on 0, and direction 0 chooses the same car anew.
    const Case cases[] = {
        {1, {-1, 1, 0}, {0, 0, 0}},
        {3, {-1, 1, 1, 1, 1, -1}, {2, 0, 1, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cars);
        eng::LogCapture log;
        Menu g;
        g.Open();
        C_CarController& cars = Cars();
        // Cars and prices share one index, so both lists are cut to the same length.
        cars.c_car.resize(c.cars);
        cars.m_carPrice.resize(c.cars);
        for (size_t i = 0; i < c.directions.size(); ++i) {
            cars.f_ChoiseCar(c.directions[i]);
            EXPECT_EQ(cars.m_idCar, c.shown[i]);
            ASSERT_EQ(cars.c_usedCar, cars.c_car[static_cast<size_t>(c.shown[i])]);
            // The same car again pops in again.
            EXPECT_LT(cars.c_usedCar->mt_trans->localScale().x, 0.9f);
            g.e.Steps(8, kDt);
            EXPECT_FLOAT_EQ(cars.c_usedCar->mt_trans->localScale().x, 1);
            for (C_Car* car : cars.c_car) {
                EXPECT_EQ(car->gameObject().activeSelf(), car == cars.c_usedCar);
            }
        }
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

TEST(C_CarControllerChoise, ALockedCarShowsItsLockPriceAndBuyButton) {
    Menu g;
    g.Open();
    C_CarController& cars = Cars();
    EXPECT_FALSE(g.panel().gameObject().activeSelf());  // the first car is free

    cars.f_ChoiseCar(1);
    C_Car& car = *cars.c_usedCar;
    EXPECT_FALSE(cars.f_GetOpenCar());
    EXPECT_TRUE(g.panel().gameObject().activeSelf());
    EXPECT_TRUE(g.panel().mg_zamok->activeSelf());
    EXPECT_EQ(g.panel().mt_text->text, std::to_string(cars.m_carPrice[1]));
    g.e.Steps(8, kDt);
    // The pop-in ends touchable, so a locked car still reacts to a touch.
    EXPECT_TRUE(Touchable(car));
    // The menu was opened without coins and the button still takes a press: a purchase is refused
    // when it is tapped, not by disabling the button.
    EXPECT_TRUE(g.panel().c_button->mc_collider->isActiveAndEnabled());

    cars.f_ChoiseCar(-1);
    EXPECT_FALSE(g.panel().gameObject().activeSelf());
}

TEST(C_CarTouch, ALockedCarJigglesInTheMenuAnOpenOneStartsTheGarageAfterIt) {
    for (int idCar : {1, 0}) {
        SCOPED_TRACE(idCar);
        Menu g;
        g.Open();
        // Car 0 is open from the first run; one step to the right shows car 1, which is locked.
        if (idCar != 0) g.Choise(1);
        C_Car& car = *Cars().c_usedCar;
        ASSERT_TRUE(Touchable(car));
        g.e->input().QueueTouch({0, eng::TouchPhase::Began, g.ScreenOf(car.gameObject())});
        g.e.Step(kDt);
        // The frame that sees the press already clears the flag and turns the collider off, so a
        // second touch cannot start another jiggle on top of the first.
        EXPECT_FALSE(g.ui().m_clik);
        EXPECT_FALSE(Touchable(car));
        g.e->input().QueueTouch({0, eng::TouchPhase::Ended, g.ScreenOf(car.gameObject())});
        // 6 frames down and up, then 4 back: the answer comes on the tenth.
        bool jiggled = false;
        for (int frame = 1; frame < 10; ++frame) {
            g.e.Step(kDt);
            jiggled = jiggled || car.mt_car->localPosition().y != 0;
        }
        EXPECT_TRUE(jiggled);
        EXPECT_FALSE(g.ui().m_clik);
        EXPECT_FALSE(g.manager().isSwitching());
        g.e.Step(kDt);
        EXPECT_FLOAT_EQ(car.mt_car->localPosition().y, 0);
        EXPECT_TRUE(g.ui().m_clik);
        EXPECT_TRUE(Touchable(car));
        // Both cars give the flag back on this frame, but only the open one also starts a level
        // change.
        EXPECT_EQ(g.manager().isSwitching(), idCar == 0);
        g.e.Steps(60, kDt);
        EXPECT_EQ(g.level(), idCar == 0 ? 1 : 0);
    }
}

TEST(C_CarRoad, ThePickColliderGoesForTheRoadAndComesBackAtTheNextReset) {
    Menu g;
    g.Open();
    C_CarController& cars = Cars();
    C_Car& car = *cars.c_usedCar;
    cars.f_ActivRoad();
    EXPECT_EQ(car.mc_collider, nullptr);
    EXPECT_FALSE(car.mg_shadow->activeSelf());
    EXPECT_FLOAT_EQ(car.mt_trans->localScale().x, 0.4f);
    // The field is null at once, while the component is looked for only after a frame, which
    // allows for a removal that takes effect late.
    g.e.Step(kDt);
    EXPECT_EQ(car.gameObject().GetComponent<eng::BoxCollider>(), nullptr);

    cars.f_InitCar();
    ASSERT_NE(car.mc_collider, nullptr);
    // The reset must leave exactly one collider, rebuilt from the size and centre the car
    // remembers; a leftover from before the road would make it two.
    EXPECT_EQ(car.gameObject().GetComponents<eng::BoxCollider>().size(), 1u);
    EXPECT_TRUE(car.mc_collider->isTrigger);
    EXPECT_EQ(car.mc_collider->size, car.m_startColliderSize);
    EXPECT_EQ(car.mc_collider->center,
              (eng::Vec3{car.m_startColliderPos.x, car.m_startColliderPos.y, 0}));

    // Back in the menu it can be touched again.
    g.manager().f_ChoiseLevel(0);
    ASSERT_TRUE(g.StepUntil([&] { return !g.manager().isSwitching(); }, 200, kDt));
    // The car pops in again once the switch is over, and it is touchable only after that.
    g.e.Steps(12, kDt);
    EXPECT_TRUE(Touchable(car));
    EXPECT_TRUE(car.mg_shadow->activeSelf());
}

// Through the real buy button: its press ends in f_BayCar.
TEST(C_CarControllerBuy, WithExactlyThePriceOrOneCoinShort) {
    // The two sides of the price limit: 100 coins buy the car and leave 0, while 99 buy nothing
    // and stay 99.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        eng::LogCapture log;
        Menu g;
        const int price = 100;
        g.Open(price - shortBy);
        // Ties the literal price to the one in the scene, so a changed catalogue stops the test
        // here instead of confusing the coin checks below.
        ASSERT_EQ(Cars().m_carPrice[1], price);
        g.Choise(1);
        game::C_Button& buy = *g.panel().c_button;
        g.Tap(buy.gameObject(), kDt);
        g.e.Steps(5, kDt);  // the press animation ends with the action
        const bool bought = shortBy == 0;
        EXPECT_EQ(Cars().f_GetOpenCar(), bought);
        EXPECT_EQ(g.e->prefs().GetInt("Car_1"), bought ? 1 : 0);
        EXPECT_EQ(game::C_Coint::mc_this->m_coint, bought ? 0 : price - shortBy);
        // The total in memory and the stored one must agree whether or not the purchase went
        // through.
        EXPECT_EQ(g.e->prefs().GetInt("Coint"), game::C_Coint::mc_this->m_coint);
        // Bought: the sparkle shows for a second before the gate opens.
        EXPECT_EQ(g.ui().m_clik, !bought);
        EXPECT_EQ(g.panel().gameObject().activeSelf(), true);
        EXPECT_EQ(g.panel().mg_zamok->activeSelf(), !bought);
        // Sixteen frames of 1/16 s are that full second, after which a bought car's panel is gone;
        // a refused one keeps its panel.
        g.e.Steps(16, kDt);
        EXPECT_TRUE(g.ui().m_clik);
        EXPECT_EQ(g.panel().gameObject().activeSelf(), !bought);
        // Too few coins are an ordinary answer, so a refusal must not log an error either.
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

// A tap the game refuses by design gets a short answer a child can see and
// hear, and everything it moved is back at rest afterwards.
TEST(C_CarRefusal, TooDearOrLockedAnswersWithTheLockPriceCoinsAndASound) {
    enum class Tap { BuyTooDear, LockedCar };
    for (Tap tap : {Tap::BuyTooDear, Tap::LockedCar}) {
        SCOPED_TRACE(static_cast<int>(tap));
        Menu g;
        // Ten coins are below the price of car 1, so the buy tap is refused for want of money and
        // the car stays locked for the other tap.
        g.Open(10);
        g.Choise(1);
        ASSERT_FALSE(Cars().f_GetOpenCar());
        game::C_BuyCar& panel = g.panel();
        game::C_Coint& coins = *game::C_Coint::mc_this;
        const eng::Color priceColor = panel.mt_text->color;
        if (tap == Tap::BuyTooDear) {
            g.Tap(panel.c_button->gameObject(), kDt);
        } else {
            g.Tap(Cars().c_usedCar->gameObject(), kDt);
        }
        // Rocking passes through zero and the flash fades, so no single frame is sure to show
        // them. Each sign is collected over 30 frames, which also leaves time for everything to
        // come to rest before the checks below.
        bool rocked = false, coinsRocked = false, flashed = false, heard = false;
        for (int frame = 0; frame < 30; ++frame) {
            g.e.Step(kDt);
            rocked = rocked || panel.mg_zamok->transform().localEulerZ() != 0;
            coinsRocked = coinsRocked || coins.mt_trans->localEulerZ() != 0;
            flashed = flashed || !(panel.mt_text->color == priceColor);
            heard = heard ||
                    (game::C_Sound::mc_this->ma_clik->isPlaying() &&
                     game::C_Sound::mc_this->ma_clik->playingClip().path() == "Sound/Clik/Refuse");
        }
        EXPECT_TRUE(rocked);
        EXPECT_TRUE(flashed);
        EXPECT_TRUE(heard);
        EXPECT_EQ(coinsRocked, tap == Tap::BuyTooDear);  // the coins speak only of the price
        EXPECT_FLOAT_EQ(panel.mg_zamok->transform().localEulerZ(), 0);
        EXPECT_FLOAT_EQ(coins.mt_trans->localEulerZ(), 0);
        EXPECT_TRUE(panel.mt_text->color == priceColor);
        EXPECT_FALSE(Cars().f_GetOpenCar());
        EXPECT_TRUE(g.ui().m_clik);
        EXPECT_EQ(g.level(), 0);
    }
}

TEST(C_CarControllerBuy, AnOpenCarIsNeverPaidForTwice) {
    Menu g;
    g.Open(500);
    // The panel is hidden for an open car, so its button cannot be tapped; the action is called
    // directly, with the flag cleared as a press would leave it. It must set the flag again, or
    // the menu would stop taking input.
    g.ui().m_clik = false;
    g.ui().f_Clik(game::E_Button::buyCar);
    EXPECT_TRUE(g.ui().m_clik);
    EXPECT_EQ(game::C_Coint::mc_this->m_coint, 500);
}

TEST(C_CarControllerKeys, FirstRunOpensTheFirstCarAndKeepsWhatIsStored) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<int> open;  // Car_0 .. Car_3 after start-up
    };
    const Case cases[] = {
        {"first run", {}, {1, 0, 0, 0}},
        // An older catalogue of two cars: the new ones are absent, so locked.
        {"cars added later", {{"Car_0", 1}, {"Car_1", 1}}, {1, 1, 0, 0}},
        // A purchase stays even when the first car's key was lost.
        {"first key lost", {{"Car_2", 1}}, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene g;
        // The keys go in before the load, because start-up decides from them whether the first car
        // has to be opened.
        for (const auto& [key, value] : c.stored)
            g.e->prefs().SetInt(key, value);
        g.LoadAndOpenMenu(kDt);
        for (int i = 0; i < 4; ++i) {
            // f_GetOpenCar answers for the current id, so setting the id alone reads each lock
            // without showing the car.
            Cars().m_idCar = i;
            EXPECT_EQ(Cars().f_GetOpenCar(), c.open[static_cast<size_t>(i)] != 0) << i;
        }
        // The menu has made the coin total.
        EXPECT_TRUE(g.e->prefs().HasKey("Coint"));
        // The fallback of -1 differs from the expected 0, so an absent key cannot pass as a stored
        // zero.
        EXPECT_EQ(g.e->prefs().GetInt("Coint", -1), 0);
    }
}

// The real store on a folder: what the first run bought is there after a restart.
TEST(C_CarControllerKeys, APurchaseSurvivesARestart) {
    testing_support::TempDir data;
    data.Write("prefs.json", R"({"Coint": 150})");
    {
        // The first run has a block of its own, so its engine is gone before the second one opens
        // the same folder.
        Menu g(data.path());
        // Open is not used here, as it would write its own coin count over the stored 150.
        g.LoadAndOpenMenu(kDt);
        g.e.Steps(10, kDt);
        g.Choise(1);
        g.Tap(g.panel().c_button->gameObject(), kDt);
        g.e.Steps(30, kDt);
        // 150 coins less the price of 100 leave 50, the total the second run has to find.
        ASSERT_EQ(game::C_Coint::mc_this->m_coint, 50);
    }
    Menu g(data.path());
    g.LoadAndOpenMenu(kDt);
    EXPECT_EQ(game::C_Coint::mc_this->m_coint, 50);
    EXPECT_EQ(game::C_Coint::mc_this->mt_text->text, "50");
    g.e.Steps(10, kDt);
    g.Choise(1);
    EXPECT_TRUE(Cars().f_GetOpenCar());
    EXPECT_FALSE(g.panel().gameObject().activeSelf());
}

TEST(C_CarControllerDisk, TheShownCarAtOnceTheOthersAtTheNextReset) {
    eng::LogCapture log;
    Menu g;
    g.Open();
    C_CarController& cars = Cars();
    C_Car& shown = *cars.c_usedCar;
    C_Car& other = *cars.c_car[2];
    cars.f_ChoiseDisk(3);
    EXPECT_EQ(cars.f_GetDisk(), cars.ms_disk[3]);
    for (auto* rim : shown.ms_disk)
        EXPECT_EQ(rim->sprite, cars.ms_disk[3]);
    // Cars that are not shown keep their old rims until f_InitCar hands the chosen design to them
    // as well.
    EXPECT_NE(other.ms_disk[0]->sprite, cars.ms_disk[3]);
    cars.f_InitCar();
    for (auto* rim : other.ms_disk)
        EXPECT_EQ(rim->sprite, cars.ms_disk[3]);

    // A design that is not there changes nothing.
    cars.f_ChoiseDisk(static_cast<int>(cars.ms_disk.size()));
    EXPECT_EQ(cars.m_idDisk, 3);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
}

}  // namespace

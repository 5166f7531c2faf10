/*
 * Lays one pick-up over the driving car and follows it from the touch through its flight, checking
 * that it pays once and only what it should. Only starts the trip and clears the road down to one
 * item, so it has to run before Touch, which places that item on the car; the engine steps that
 * follow let the physics report the contacts. The tests then compare the item's state, the trip's
 * coins or fuel, and the saved coin total, which is read before the touch so that only the gain
 * counts.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/road/C_BGMuve.h"
#include "game/road/C_BGSection.h"
#include "game/road/C_Canister.h"
#include "game/road/C_CointMuve.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::C_Items;
using testing_support::RoadTrip;
constexpr double kDt = RoadTrip::kDt;

// Counts the trigger enters its object hears.
class EnterSpy : public eng::Component, public eng::ContactListener2D {
public:
    void OnTriggerEnter2D(eng::Collider2D&) override { ++enters; }
    int enters = 0;
};

// A trip at cruising speed with one pick-up of the wanted kind left on the
// road; Touch puts it, with a trigger large enough for the body and both
// wheels, right onto the car.
struct PickUp : RoadTrip {
    template <class T>
    C_Items& Only() {
        // The drive has to start first, because the sections searched below are those of the set
        // now on the road. The fuel rate of zero keeps the fuel value fixed, which lets the fuel
        // test compare exact numbers.
        StartDriving();
        fuel().m_fuelRnd = 0;
        C_Items* kept = nullptr;
        for (game::C_BGSection* section : road().f_GetBG()->c_bgFront) {
            for (C_Items* item : section->c_items) {
                // The first item of type T is kept; later ones of the same type go to the else
                // branch like the other kinds.
                if (!kept && dynamic_cast<T*>(item)) {
                    kept = item;
                } else {
                    item->f_Init();
                }
            }
        }
        // Throws because the function returns a reference, and gtest's fatal assertions work only
        // in functions that return void.
        if (!kept) throw std::runtime_error("no such pick-up");
        kept->f_Activ();
        return *kept;
    }
    EnterSpy& Touch(C_Items& item) {
        // Added before the item is moved onto the car, so that no enter goes unheard.
        auto& spy = *item.gameObject().AddComponent<EnterSpy>();
        item.mc_collider->size = {4, 4};
        item.mt_trans->SetPosition(physics().mg_car->transform().position());
        return spy;
    }
    int Stored() { return e->prefs().GetInt("Coint"); }
};

TEST(C_Items, ACoinTouchedByBodyAndWheelsAtOnceCountsOnce) {
    PickUp t;
    C_Items& coin = t.Only<game::C_CointMuve>();
    const int stored = t.Stored();
    EnterSpy& spy = t.Touch(coin);
    t.e.Steps(2, kDt);
    // The body and two wheels make three enters. The first starts the flight; if the others paid
    // as well, the trip would show 30 coins instead of 10.
    EXPECT_EQ(spy.enters, 3);
    EXPECT_EQ(coin.f_State(), C_Items::State::flying);
    t.e.Steps(60, kDt);
    EXPECT_EQ(coin.f_State(), C_Items::State::home);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(t.road().m_coint, 10);
    EXPECT_EQ(t.Stored(), stored + 10);
}

TEST(C_Items, AFlightCutShortStillCounts) {
    struct Case {
        const char* name;
        std::function<void(PickUp&, C_Items&)> cut;
        C_Items::State after;
    };
    // The coin is paid in each case, but its end state differs: a wrapped section puts its items
    // out again, so the coin stands on the road, while the other two send it home.
    const Case cases[] = {
        {"the counter shrinks away",
         [](PickUp&, C_Items&) { game::C_Coint::mc_this->f_Activ(false, false); },
         C_Items::State::home},
        {"its section wraps",
         [](PickUp& t, C_Items& coin) {
             for (game::C_BGSection* section : t.road().f_GetBG()->c_bgFront) {
                 if (coin.mt_parent == section->mt_trans) section->f_ActivItems();
             }
         },
         C_Items::State::standing},
        {"the level is left", [](PickUp& t, C_Items&) { t.Tap(t.button(5).gameObject(), kDt); },
         C_Items::State::home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickUp t;
        C_Items& coin = t.Only<game::C_CointMuve>();
        const int stored = t.Stored();
        t.Touch(coin);
        // Ten steps bring the coin into flight but not to its goal; the assert below makes sure
        // that the cut really falls in mid-flight.
        t.e.Steps(10, kDt);
        ASSERT_EQ(coin.f_State(), C_Items::State::flying);
        c.cut(t, coin);
        // The uncut flight in the test above is over within 62 steps, so 100 leave time for a
        // second payment to show.
        t.e.Steps(100, kDt);
        EXPECT_EQ(coin.f_State(), c.after);
        EXPECT_EQ(t.Stored(), stored + 10);
        // Home again looks as loaded, whatever it flew under.
        EXPECT_GT(coin.mt_trans->localScale().x, 0.1f);
    }
}

TEST(C_Items, AFuelCanTurnsTheNeedleBackButNotBelowFull) {
    struct Case {
        const char* name;
        float fuel;
        bool outInFlight;
        float after;
    };
    // The fuel value counts what is used up, so 0 is full and a can takes off 10: 50 becomes 40,
    // and 4 stops at 0 rather than -6. When the fuel has run out before the can arrives, 120 stays
    // 120.
    const Case cases[] = {
        {"half", 50, false, 40},
        {"nearly full", 4, false, 0},
        {"out while it flies", 120, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickUp t;
        C_Items& can = t.Only<game::C_Canister>();
        t.fuel().m_fuel = c.fuel;
        t.Touch(can);
        t.e.Steps(10, kDt);
        ASSERT_EQ(can.f_State(), C_Items::State::flying);
        if (c.outInFlight) t.fuel().m_done = true;
        t.e.Steps(60, kDt);
        EXPECT_EQ(can.f_State(), C_Items::State::home);
        EXPECT_FLOAT_EQ(t.fuel().m_fuel, c.after);
        EXPECT_EQ(t.road().m_coint, 0);
    }
}

}  // namespace

/*
 * Drives simulated trips and checks the scrolling background: its layers have to cover the
 * camera's view at speed, move by their share of that speed, and return to their first places when
 * the level is reset. Layout flattens the section positions into one list, so that two moments can
 * be compared, and Covers works out from the section centres whether a layer spans the view. The
 * tests set the fuel rate or the speed directly on the trip's objects, so the results do not
 * depend on how long the fuel lasts.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/C_GameMananger.h"
#include "game/road/C_BGMuve.h"
#include "game/road/C_BGSection.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_Items.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testing_support::RoadTrip;
constexpr double kDt = RoadTrip::kDt;
constexpr float kHalfSection = 2.25f;  // the art's 18 units at scale 0.25, halved

// Sets, layers and sections are walked in a fixed order, so the same index means the same section
// in two lists as long as the vectors are not reordered.
std::vector<eng::Vec3> Layout(const game::C_MG_Road& road) {
    std::vector<eng::Vec3> at;
    for (const game::C_BGMuve* set : road.c_bgMuve) {
        for (const auto* layer : {&set->c_bgBack, &set->c_bgCentr, &set->c_bgFront}) {
            for (const game::C_BGSection* s : *layer)
                at.push_back(s->mt_trans->position());
        }
    }
    return at;
}

// Whether a layer's sections leave no gap across the view.
bool Covers(const std::vector<game::C_BGSection*>& layer, const eng::Rect& view) {
    // Sorted by x because the order in the vector need not run from left to right once sections
    // have wrapped.
    std::vector<float> xs;
    for (const game::C_BGSection* s : layer)
        xs.push_back(s->mt_trans->position().x);
    std::sort(xs.begin(), xs.end());
    // The covered stretch grows from the view's left edge. With a view from -5 to 5 and sections
    // at -4, 0.5 and 5, reach goes to -1.75, 2.75 and 7.25, which covers it. An empty layer leaves
    // reach at the left edge and fails. The 1e-3 absorbs rounding where two sections meet.
    float reach = view.x;
    for (float x : xs) {
        if (x - kHalfSection > reach + 1e-3f) break;
        reach = std::max(reach, x + kHalfSection);
    }
    return reach >= view.x + view.w;
}

TEST(C_BGMuve, EveryLayerStaysWithoutGapsAtTopSpeed) {
    // Landscape, the widest phone the layout allows, and portrait.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1584, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(w);
        RoadTrip t(w, h);
        t.StartDriving();
        // With no fuel burnt, the trip cannot end within the 1500 steps.
        t.fuel().m_fuelRnd = 0;
        t.PressPedal(0);
        const game::C_BGMuve& set = *t.road().f_GetBG();
        int gaps = 0;
        for (int i = 0; i < 1500; ++i) {
            t.e.Step(kDt);
            const eng::Rect view = t.e->graphics().MainCamera()->ViewRect();
            for (const auto* layer : {&set.c_bgBack, &set.c_bgCentr, &set.c_bgFront})
                gaps += Covers(*layer, view) ? 0 : 1;
        }
        EXPECT_EQ(gaps, 0);
        EXPECT_GT(t.road().m_km, 30);  // many wraps of every layer
    }
}

TEST(C_BGMuve, LayersFollowTheirShareOfTheSpeed) {
    RoadTrip t;
    t.StartDriving();
    const game::C_BGMuve& set = *t.road().f_GetBG();
    struct Case {
        const game::C_BGSection* section;
        float share;
    };
    // A share of 0.4 at speed -1000 means 0.4 units to the right per second; the front layer's 0
    // means f_Work must leave it where it is.
    const Case cases[] = {{set.c_bgBack[0], 0.4f}, {set.c_bgCentr[0], 0.2f}, {set.c_bgFront[0], 0}};
    for (float speed : {-1000.0f, 0.0f}) {
        t.physics().m_speed = speed;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.share);
            float x = c.section->mt_trans->position().x;
            // Called by hand with no engine step in between, so the difference in x comes from
            // this one call.
            const_cast<game::C_BGSection*>(c.section)->f_Work();
            EXPECT_NEAR(c.section->mt_trans->position().x - x,
                        -speed * c.share / 1000 * static_cast<float>(kDt), 1e-5f);
        }
    }
}

TEST(C_BGMuve, EverySetIsResetForTheNextTrip) {
    RoadTrip t;
    game::C_MG_Road& road = t.road();
    ASSERT_GE(road.c_bgMuve.size(), 3u);
    // Taken before the drive starts, as the reference for the reset.
    const std::vector<eng::Vec3> laidOut = Layout(road);
    t.StartDriving();
    // Every set shown, scrolled and its pick-ups out, as if each had been driven.
    for (game::C_BGMuve* set : road.c_bgMuve) {
        set->f_ActivBG();
        for (int i = 0; i < 20; ++i) {
            t.physics().m_speed = -2000;
            set->f_Work();
        }
    }
    // Without this check, sets that had not moved at all would pass the comparison after the
    // reset.
    EXPECT_NE(Layout(road), laidOut);
    t.manager().f_InitLevel();
    EXPECT_EQ(Layout(road), laidOut);
    for (const game::C_BGMuve* set : road.c_bgMuve) {
        EXPECT_FALSE(set->gameObject().activeSelf());
        for (const game::C_BGSection* s : set->c_bgFront) {
            for (const game::C_Items* item : s->c_items) {
                EXPECT_EQ(item->f_State(), game::C_Items::State::home);
                EXPECT_FALSE(item->gameObject().activeSelf());
            }
        }
    }
}

}  // namespace

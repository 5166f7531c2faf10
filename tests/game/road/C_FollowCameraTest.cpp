#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"
#include "game/support/RoadTrip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::RoadTrip;

// Far down the road, in both orientations, the car, the HUD and the game
// UI's back button and coin counter are on screen where they are drawn.
TEST(C_FollowCamera, TheHudAndTheCarStayOnScreenDownTheRoad) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1280, 720}, Case{720, 1280}}) {
        SCOPED_TRACE(c.width);
        RoadTrip t(c.width, c.height);
        t.StartDriving();
        t.fuel().m_fuelRnd = 0;
        t.e.Steps(600, RoadTrip::kDt);
        const eng::Rect view = t.e->graphics().MainCamera()->ViewRect();
        ASSERT_GT(view.x + view.w / 2, 2);  // the camera has come a long way
        std::vector<const eng::GameObject*> parts = {
            t.physics().mg_car, &t.pedal(0).gameObject(), &t.pedal(1).gameObject(),
            &t.button(5).gameObject(), &game::C_Coint::mc_this->gameObject()};
        for (const game::C_PreborWork* gauge : t.road().c_preborWorks)
            parts.push_back(&gauge->gameObject());
        for (const eng::GameObject* part : parts) {
            SCOPED_TRACE(part->Path());
            ASSERT_TRUE(part->activeInHierarchy());
            // The whole drawn sprite, not only its middle.
            const auto* sprite = part->GetComponent<eng::SpriteRenderer>();
            eng::Bounds b =
                sprite ? sprite->bounds() : eng::Bounds{part->transform().position(), {}};
            EXPECT_GE(b.center.x - b.extents.x, view.x);
            EXPECT_LE(b.center.x + b.extents.x, view.x + view.w);
            EXPECT_GE(b.center.y - b.extents.y, view.y);
            EXPECT_LE(b.center.y + b.extents.y, view.y + view.h);
        }
    }
}

}  // namespace

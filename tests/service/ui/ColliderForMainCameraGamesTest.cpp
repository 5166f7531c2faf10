#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"
#include "service/ui/ColliderForMainCameraGames.h"

#include <gtest/gtest.h>

namespace {

using service_ui_test::ServiceUI;

// A game camera at the road's x with one touch object in front of it.
struct GameView {
    eng::Camera* camera = nullptr;
    eng::BoxCollider* target = nullptr;
    explicit GameView(eng::Engine& e, float x = 0) {
        eng::GameObject* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({x, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 1;
        eng::GameObject* obj = e.CreateObject("Car");
        obj->SetTag("Input");
        obj->transform().SetPosition({x, 0, 0});
        target = obj->AddComponent<eng::BoxCollider>();
    }
    // What the game's touch test hits at the view's centre.
    eng::BoxCollider* Hit(eng::Engine& e) const {
        eng::RaycastHit hit;
        const eng::Vec3 origin = camera->transform().position();
        return e.picking().Raycast(origin, {0, 0, 1}, 20, hit) ? hit.collider : nullptr;
    }
};

TEST(ColliderForMainCameraGames, CountedFullScreenBlockerStopsTheGamesTouchTest) {
    ServiceUI ui;
    GameView game(*ui.e, 37.5f);  // the road camera far along
    ui.e.Step();
    EXPECT_EQ(game.Hit(*ui.e), game.target);

    // Two screens up; the first to close leaves the game blocked.
    ui.blockers->SetFullScreen(true);
    ui.blockers->SetFullScreen(true);
    ui.e.Step();
    EXPECT_EQ(game.Hit(*ui.e), ui.blockers->mh_colliderFullScreen_3D);
    ui.blockers->SetFullScreen(false);
    ui.e.Step();
    EXPECT_EQ(game.Hit(*ui.e), ui.blockers->mh_colliderFullScreen_3D);
    EXPECT_EQ(ui.blockers->fullScreenUsers(), 1);
    ui.blockers->SetFullScreen(false);
    // The tap that closed the screen is still this frame's: the game under
    // it does not get it. The blocker goes at the end of the frame.
    EXPECT_EQ(game.Hit(*ui.e), ui.blockers->mh_colliderFullScreen_3D);
    ui.e.Step();
    EXPECT_EQ(game.Hit(*ui.e), game.target);

    // One off too many: logged, and the next on still blocks.
    eng::LogCapture log;
    ui.blockers->SetFullScreen(false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "switched off more often than on"));
    EXPECT_EQ(ui.blockers->fullScreenUsers(), 0);
    ui.blockers->SetFullScreen(true);
    EXPECT_EQ(game.Hit(*ui.e), ui.blockers->mh_colliderFullScreen_3D);
}

TEST(ColliderForMainCameraGames, BannerBlockersSizeAndGravity) {
    ServiceUI ui;
    ui.blockers->SetBannerHeight(0.1f);
    ui.layouts->ChangeOrientation(1);  // lays the blockers out again
    // The banner's own 6.4 : 1 strip, not the whole edge: the corner buttons
    // beside it stay free.
    const float halfScreen = ui.layouts->_screenFullSize().x / 2;
    ASSERT_GT(halfScreen, 0.64f);
    EXPECT_NEAR(ui.blockers->mh_colliderBanner_2D->size.x, 1.28f, 1e-5f);
    EXPECT_FLOAT_EQ(ui.blockers->mh_colliderBanner_2D->size.y, 0.2f);
    EXPECT_FLOAT_EQ(ui.blockers->mh_colliderBanner_3D->size.z, 0);

    struct Case {
        service::EGravity gravity;
        float x, y;
    };
    for (Case c :
         {Case{service::EGravity::TOP_RIGHT, halfScreen - 0.64f, 0.9f},
          Case{service::EGravity::BOTTOM_LEFT, 0.64f - halfScreen, -0.9f},
          Case{service::EGravity::TOP, 0, 0.9f}, Case{service::EGravity::BOTTOM, 0, -0.9f}}) {
        ui.blockers->SetGravity(c.gravity);
        for (const eng::Transform* t : {&ui.blockers->mh_colliderBanner_2D->transform(),
                                        &ui.blockers->mh_colliderBanner_3D->transform()}) {
            EXPECT_NEAR(t->localPosition().x, c.x, 1e-5f);
            EXPECT_FLOAT_EQ(t->localPosition().y, c.y);
        }
    }
    // Above 5: nothing moves.
    ui.blockers->SetGravity(static_cast<service::EGravity>(6));
    EXPECT_FLOAT_EQ(ui.blockers->mh_colliderBanner_2D->transform().localPosition().y, -0.9f);
    // A banner as wide as a narrow screen: at most the screen's width.
    ui.blockers->SetBannerHeight(0.5f);
    ui.blockers->SetOrientationLandscape(ui.layouts->_screenFullSize());
    EXPECT_FLOAT_EQ(ui.blockers->mh_colliderBanner_2D->size.x, 2 * halfScreen);

    EXPECT_FALSE(ui.blockers->mh_colliderBanner_2D->gameObject().activeSelf());
    ui.blockers->SetBanner(true);
    EXPECT_TRUE(ui.blockers->mh_colliderBanner_3D->gameObject().activeSelf());
}

}  // namespace

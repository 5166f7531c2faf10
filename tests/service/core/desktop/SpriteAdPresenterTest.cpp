/*
 * Shows ads through a Client backed by the desktop plugin and checks the overlay left in the
 * scene: which objects are active, where they land on screen, what they say and how they react to
 * touch and mouse. The fixture installs the plugin factory, builds the client, and then steps
 * frames by hand so that loading and watching times pass. Overlay objects are found by path, and
 * the plugin's callbacks collect in a shared recorder that each check empties. The last test needs
 * no engine and covers the countdown text alone.
 */
#include "service/core/desktop/SpriteAdPresenter.h"

#include "../PluginRecorders.h"
#include "DesktopFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/core/Client.h"
#include "service/core/ClientAdUnitType.h"
#include "service/core/desktop/DesktopPlugin.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using service::Client;
using service::ClientAdUnitType;
using service::DesktopPlugin;
using service::DesktopPluginDef;
using service::EAdNetworkType;
using service::EGravity;
using service::SpriteAdPresenter;
using testing_support::RecordingAdUnit;
using testing_support::RecordingCenter;
using testing_support::TestEngine;
using Calls = std::vector<std::string>;

namespace {

// The desktop plugin as the app makes it: drawn over the game, with a player.
class SpriteAdPresenterTest : public ::testing::Test {
protected:
    // The factory is installed before the Client is built, because network() later relies on that
    // client holding a DesktopPlugin. The lambda copies def, so it stays valid after this
    // constructor returns.
    SpriteAdPresenterTest() {
        DesktopPlugin::SetPlayerPresent(true);
        DesktopPluginDef def;
        def.loadSeconds = 0.25f;
        // With no chance of failure, Loaded can insist on OnLoaded.
        def.failChance = 0;
        def.rewardSeconds = 0.5f;
        Client::SetPluginFactory([def](const service::ServicePluginArgs& args) {
            return std::make_unique<DesktopPlugin>(args, def);
        });
        client = std::make_unique<Client>(&center, true, service::EContentRating::_CHILDREN);
        client->AddNetworkInit(EAdNetworkType::_ADMOB, "app");
    }
    // The player flag is static, so it is put back here to keep it from leaking into other tests.
    ~SpriteAdPresenterTest() override { DesktopPlugin::SetPlayerPresent(false); }

    service::DesktopAdNetwork& network() {
        // The cast is unchecked and holds only because the factory above makes a DesktopPlugin.
        return static_cast<DesktopPlugin&>(client->plugin()).network();
    }
    void Frames(int n) { testing_support::DesktopFrames(engine, network(), n); }
    eng::GameObject* Object(const std::string& path) {
        return engine->Find("DesktopPlugin/AdOverlay/" + path);
    }
    bool Shown(const std::string& path) {
        // A missing object counts as not shown, so this also works before the overlay exists.
        eng::GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    // Where a rectangle of the overlay lands on the screen, through its camera.
    eng::Rect OnScreen(const std::string& path) {
        // Only the position goes through the camera; the size is the world scale as it stands, so
        // the checks hold only while one world unit covers one pixel. The position is the lower
        // left corner, not the centre. Nothing is checked for null, so assert Shown first.
        auto* camera = Object("Camera")->GetComponent<eng::Camera>();
        auto& t = Object(path)->transform();
        eng::Vec3 a = camera->WorldToScreenPoint(t.position());
        eng::Vec3 s = t.lossyScale();
        return {a.x, a.y, s.x, s.y};
    }
    std::unique_ptr<ClientAdUnitType> Loaded(bool banner) {
        auto unit = std::make_unique<ClientAdUnitType>(&adUnit);
        if (banner)
            EXPECT_TRUE(unit->CreateBanner(EAdNetworkType::_ADMOB, EGravity::TOP));
        else
            EXPECT_TRUE(unit->CreateReward(EAdNetworkType::_ADMOB));
        unit->Load("id", 2);
        Frames(6);
        // Taking the calls here leaves the recorder empty, so later expectations start at
        // OnShowing.
        EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnLoaded"}));
        return unit;
    }

    // Members are destroyed in reverse order, so the client goes before the recorders and the
    // engine it uses.
    TestEngine engine;
    RecordingCenter center;
    RecordingAdUnit adUnit;
    std::unique_ptr<Client> client;
};

TEST_F(SpriteAdPresenterTest, TheBannerStripIsDrawnWhereThePluginSaysItIs) {
    EXPECT_FALSE(Shown("Camera"));  // nothing on screen, no camera
    auto unit = Loaded(true);
    unit->Show();
    Frames(1);
    ASSERT_TRUE(Shown("Banner"));
    ASSERT_TRUE(Shown("Camera"));
    const eng::Rect strip = OnScreen("Banner/Strip");
    // 365 + 550 / 2 = 640 centres the strip on x = 640, and its upper edge is at 634 + 86 = 720,
    // since y grows upwards.
    EXPECT_EQ(strip.x, 365);
    EXPECT_EQ(strip.y, 720 - 86);
    EXPECT_EQ(strip.w, 550);
    EXPECT_EQ(strip.h, 86);
    EXPECT_EQ(Object("Banner/Label")->GetComponent<eng::TextMesh>()->text,
              "Test ad: ADMOB - high price");
    EXPECT_EQ(Object("Banner/Strip")->layer(), SpriteAdPresenter::kLayer);

    // A press on the strip is a click.
    engine->input().QueueTouch({0, eng::TouchPhase::Began, {640, 700}});
    // The touch at (640, 700) is inside the strip, which spans 365 to 915 and 634 to 720. Its
    // Began phase alone makes the click.
    Frames(2);
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing", "OnClicked"}));

    unit->Hide();
    // Hiding takes effect at once, with no frame run in between.
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_FALSE(Shown("Camera"));
}

TEST_F(SpriteAdPresenterTest, TheCloseButtonTakesTheMouse) {
    auto unit = Loaded(false);
    unit->Show();
    Frames(1);
    ASSERT_TRUE(Shown("Panel"));
    const eng::Rect button = OnScreen("Panel/Close");
    EXPECT_EQ(button, (eng::Rect{1190, 630, 72, 72}));
    Frames(10);  // past the watching time
    EXPECT_EQ(Object("Panel/Reward")->GetComponent<eng::TextMesh>()->text, "Reward earned");

    engine->input().SetMouse({button.x + 30, button.y + 30}, true);
    Frames(1);
    engine->input().SetMouse({button.x + 30, button.y + 30}, false);
    Frames(1);
    // The unit is still alive here, so OnDestroy comes from closing the ad and not from the
    // destructor.
    EXPECT_EQ(adUnit.TakeCalls(), (Calls{"OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}));
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_FALSE(Shown("Camera"));
}

TEST_F(SpriteAdPresenterTest, TheGamesMainCameraStaysMain) {
    eng::GameObject* game = engine->CreateObject("Main Camera");
    game->SetTag("MainCamera");
    auto* gameCamera = game->AddComponent<eng::Camera>();
    auto unit = Loaded(false);
    unit->Show();
    Frames(1);
    // The overlay has its own camera, which must not take over as the main one while an ad is up.
    EXPECT_EQ(engine->graphics().MainCamera(), gameCamera);
    // Far from the game: the game's camera does not see the overlay.
    EXPECT_FALSE(
        gameCamera->ViewRect().Contains({Object("Panel/Shade")->transform().position().x,
                                         Object("Panel/Shade")->transform().position().y}));
}

TEST_F(SpriteAdPresenterTest, AResizedWindowMovesTheBanner) {
    auto unit = Loaded(true);
    unit->Show();
    Frames(1);
    engine->screen().SetSize(1000, 1000);
    // One frame is enough for the shown banner to follow the new size, with no second Show. A
    // height of 120 is 12% of 1000, just as 86 is 12% of 720 (86.4) in whole pixels.
    Frames(1);
    const eng::Rect strip = OnScreen("Banner/Strip");
    EXPECT_EQ(strip.y, 1000 - 120);
    EXPECT_EQ(strip.h, 120);
}

// Seconds are rounded up, so 2.2 reads 3 while an exact 3.0 stays 3. Time below zero reads 0, and
// a text without {s} comes back unchanged.
TEST(SpriteAdPresenterText, RewardCountdown) {
    EXPECT_EQ(SpriteAdPresenter::RewardText("Reward in {s} s", 2.2f), "Reward in 3 s");
    EXPECT_EQ(SpriteAdPresenter::RewardText("Reward in {s} s", 3.0f), "Reward in 3 s");
    EXPECT_EQ(SpriteAdPresenter::RewardText("{s}", -1.0f), "0");
    EXPECT_EQ(SpriteAdPresenter::RewardText("no number", 1.0f), "no number");
}

}  // namespace

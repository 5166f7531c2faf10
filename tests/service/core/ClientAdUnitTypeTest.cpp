/*
 * Checks the ad unit wrapper between a recording ad unit and the scripted plugin. Calls on the
 * wrapper reach the plugin's unit at once, while answers travel back through the engine's queue
 * and arrive at the next Step. The same delay applies to failures the wrapper reports itself when
 * no plugin unit could be made. The create call has to come first, since it decides which of the
 * two paths the later calls take.
 */
#include "service/core/ClientAdUnitType.h"

#include "PluginRecorders.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/core/Client.h"
#include "service/core/ScriptedPlugin.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using service::ClientAdUnitType;
using service::EAdNetworkType;
using service::EGravity;
using service::FireOn;
using service::ScriptedPlugin;
using testing_support::RecordingAdUnit;
using testing_support::RecordingCenter;
using testing_support::TestEngine;
using Calls = std::vector<std::string>;

namespace {

class ClientAdUnitTypeTest : public ::testing::Test {
protected:
    // The factory is set before the client is made, because the client's plugin comes from it and
    // plugin() dereferences the last scripted one.
    ClientAdUnitTypeTest() {
        service::Client::SetPluginFactory(ScriptedPlugin::Factory());
        client =
            std::make_unique<service::Client>(&center, false, service::EContentRating::_CHILDREN);
    }
    ScriptedPlugin& plugin() { return *ScriptedPlugin::Last(); }

    // Members are destroyed in reverse order, so the client goes while the center it points to and
    // the engine still exist.
    TestEngine engine;
    RecordingCenter center;
    std::unique_ptr<service::Client> client;
    RecordingAdUnit adUnit;
};

TEST_F(ClientAdUnitTypeTest, CallsReachThePluginsUnit) {
    ClientAdUnitType unit(&adUnit);
    ASSERT_TRUE(unit.CreateBanner(EAdNetworkType::_ADMOB, EGravity::TOP));
    unit.SetGravity(EGravity::BOTTOM_LEFT);
    unit.Load("ca-banner-high", 2);
    unit.Show();
    unit.Hide();
    unit.Destroy();
    // Enum values are recorded as numbers: TOP appears as 0 and BOTTOM_LEFT as 4. Units are
    // numbered from 1 in the order the plugin makes them.
    EXPECT_EQ(plugin().Calls(), (Calls{"CreateBanner(_ADMOB,0) -> unit 1", "unit 1: SetGravity(4)",
                                       "unit 1: Load(ca-banner-high,2)", "unit 1: Show()",
                                       "unit 1: Hide()", "unit 1: Destroy()"}));
}

TEST_F(ClientAdUnitTypeTest, AnswersFromThePluginThreadWaitForTheMainThread) {
    ClientAdUnitType unit(&adUnit);
    ASSERT_TRUE(unit.CreateReward(EAdNetworkType::_APPLOVIN));
    service::ScriptedAdUnit& plugged = *plugin().LastUnit();
    plugged.FireLoaded(FireOn::Worker);
    plugged.FireFailedToLoad(3, "no fill", FireOn::Worker);
    plugged.FireShowing(FireOn::Worker);
    plugged.FireClicked(FireOn::Worker);
    plugged.FireRewarded(FireOn::Worker);
    plugged.FireClosed(FireOn::Worker);
    plugged.FireDestroy(FireOn::Worker);
    // Seven answers are waiting at this point; a single Step must deliver them all in the order
    // they were fired, with the failure's code and message intact.
    EXPECT_TRUE(adUnit.calls.empty());

    engine.Step();
    EXPECT_EQ(adUnit.calls, (Calls{"OnLoaded", "OnFailedToLoad(3)", "OnShowing", "OnClicked",
                                   "OnRewarded", "OnClosed", "OnDestroy"}));
    EXPECT_EQ(adUnit.lastMessage, "no fill");
}

TEST_F(ClientAdUnitTypeTest, ANetworkThePluginLacksFailsEveryLoadLater) {
    // Has to be set before the create call, which is where the plugin turns the network down.
    plugin().missingNetworks = {EAdNetworkType::_HUADS};
    ClientAdUnitType unit(&adUnit);
    EXPECT_FALSE(unit.CreateInterstitial(EAdNetworkType::_HUADS));
    unit.Load("x", 2);
    unit.Show();
    unit.Hide();
    EXPECT_TRUE(adUnit.calls.empty());  // answered like the plugin: later
    engine.Step();
    // Three calls give two answers: Load reports not initialized, Show reports a show error, and
    // Hide stays silent because it has no result to wait for.
    EXPECT_EQ(adUnit.calls,
              (Calls{"OnFailedToLoad(" +
                         std::to_string(service::EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED) + ")",
                     "OnFailedToLoad(" +
                         std::to_string(service::EAdUnitLoadFailed::_ERROR_SHOW_ERROR) + ")"}));
}

TEST_F(ClientAdUnitTypeTest, WithoutAClientNothingIsMadeAndLoadsFail) {
    // With the client gone there is no plugin to ask, so the create call returns false and the
    // load still gets its one failure, a Step later.
    client.reset();
    ClientAdUnitType unit(&adUnit);
    EXPECT_FALSE(unit.CreateBanner(EAdNetworkType::_ADMOB, EGravity::BOTTOM));
    unit.Load("x", 0);
    engine.Step();
    EXPECT_EQ(adUnit.calls.size(), 1u);
}

TEST_F(ClientAdUnitTypeTest, AnswersQueuedForAUnitThatWentAreDropped) {
    auto unit = std::make_unique<ClientAdUnitType>(&adUnit);
    ASSERT_TRUE(unit->CreateInterstitial(EAdNetworkType::_ADMOB));
    plugin().LastUnit()->FireLoaded(FireOn::Worker);
    // Destroying the wrapper also removes its unit from the plugin. The loaded answer is already
    // queued, so the Step below would deliver it if the queue did not notice that the wrapper is
    // gone.
    unit.reset();
    EXPECT_TRUE(plugin().Units().empty());
    engine.Step();
    EXPECT_TRUE(adUnit.calls.empty());
}

}  // namespace

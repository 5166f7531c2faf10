/*
 * Covers the client as the bridge between the service center and the platform plugin. Requests
 * pass straight through to the scripted plugin, and answers fired from a worker thread are held
 * until the engine steps, so the center and the device data change on the main thread alone. The
 * remaining tests deal with lifetime: answers for a destroyed client are dropped, and the plugin
 * factory lasts only as long as the engine it was set under.
 */
#include "service/core/Client.h"

#include "PluginRecorders.h"
#include "service/core/DevInfo.h"
#include "service/core/ScriptedPlugin.h"
#include "service/core/dbLocal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using service::Client;
using service::EAdNetworkType;
using service::EContentRating;
using service::FireOn;
using service::ScriptedPlugin;
using testing_support::RecordingCenter;
using testing_support::TestEngine;
using Calls = std::vector<std::string>;

namespace {

class ClientTest : public ::testing::Test {
protected:
    // The testing flag and rating given here differ from those used elsewhere in these tests, so
    // the settings check below sees that they really reach the plugin.
    ClientTest() {
        Client::SetPluginFactory(ScriptedPlugin::Factory());
        client = std::make_unique<Client>(&center, true, EContentRating::_TEEN);
    }
    // Follows the most recently made plugin, so after a test replaces the client this returns the
    // new client's plugin.
    ScriptedPlugin& plugin() { return *ScriptedPlugin::Last(); }

    TestEngine engine;
    RecordingCenter center;
    std::unique_ptr<Client> client;
};

TEST_F(ClientTest, CallsReachThePluginMadeWithTheSettings) {
    EXPECT_EQ(Client::_this(), client.get());
    EXPECT_TRUE(plugin().args().isTesting);
    EXPECT_EQ(plugin().args().contentRating, EContentRating::_TEEN);
    // Set before the call below, which returns the plugin's current height rather than one
    // remembered when the client was made.
    plugin().bannerHeight = 96;

    client->GetClientID();
    client->GetInstallRefferer(1);
    client->ChangeOrientation(3);
    client->AddNetworkInit(EAdNetworkType::_IRON_SOURCE, "app-7");
    EXPECT_EQ(client->BannerGetHeight(), 96);
    client->AppQuit();
    // The network is recorded by number, so _IRON_SOURCE shows as 8. Reading the banner height is
    // a recorded call too and must keep its place in the list.
    EXPECT_EQ(plugin().Calls(),
              (Calls{"GetClientID()", "GetInstallRefferer(1)", "ChangeOrientation(3)",
                     "AddNetworkInit(8,app-7)", "BannerGetHeight()", "AppQuit()"}));
}

TEST_F(ClientTest, AnswersFromThePluginThreadWaitForTheMainThread) {
    plugin().FireChangeOrientation(4, FireOn::Worker);
    plugin().FireGetClientID(1, "gaid-1234-5678", "Android 13", "77", FireOn::Worker);
    plugin().FireGetInstallRefferer("utm_source=x", FireOn::Worker);
    plugin().FireCheckPermissionCamera(0, FireOn::Worker);
    plugin().FireCrashReport("java.lang.X", "boom", FireOn::Worker);
    EXPECT_TRUE(center.calls.empty());  // nothing until the queue drains

    // One Step empties the queue: five answers of different kinds arrive in firing order, with
    // their arguments unchanged.
    engine.Step();
    EXPECT_EQ(center.calls,
              (Calls{"OnChangeOrientation(4)", "OnGetClientID(1,gaid-1234-5678,Android 13,77)",
                     "OnGetInstallRefferer(utm_source=x)", "OnCheckPermissionCamera(0)",
                     "OnCrashReport(java.lang.X,boom)"}));
}

TEST_F(ClientTest, TheDeviceDataChangesOnlyOnTheMainThread) {
    // The center's part: complete the device data with the plugin's answer.
    struct Center : RecordingCenter {
        // The base call keeps the recording; the second call stores the answer in the device data,
        // so the test can see when that write happens.
        void OnGetClientID(int type, const std::string& id, const std::string& os,
                           const std::string& bundle) override {
            RecordingCenter::OnGetClientID(type, id, os, bundle);
            service::DevInfo::_thisW()->OnCreate(type, id, os, bundle);
        }
    } devCenter;
    // The answer is written to both the local store and the device data, so both must exist before
    // the Step that delivers it.
    service::dbLocal::Create();
    service::DevInfo::Create("com.toygarage.car", service::EStoreType::_GOOGLE_PLAY);
    // The old client is released first; assignment alone would build the second client while the
    // first was still alive.
    client.reset();
    client = std::make_unique<Client>(&devCenter, false, EContentRating::_CHILDREN);

    plugin().FireGetClientID(2, "gaid-from-worker", "Android 12", "5", FireOn::Worker);
    // The worker has already answered, yet both places still hold an empty id: nothing is written
    // from the worker's side.
    EXPECT_EQ(service::DevInfo::_this()->_CLIENT_ID(), "");
    EXPECT_EQ(service::dbLocal::_this()->_clientID(), "");
    engine.Step();
    EXPECT_EQ(service::DevInfo::_this()->_CLIENT_ID(), "gaid-from-worker");
    EXPECT_EQ(service::DevInfo::_this()->_CLIENT_TYPE(), 2);
    EXPECT_EQ(service::dbLocal::_this()->_clientID(), "gaid-from-worker");
}

TEST_F(ClientTest, AnswersQueuedForAClientThatWentAreDropped) {
    plugin().FireGetInstallRefferer("late", FireOn::Worker);
    // The answer is queued before the client goes, so the Step below meets an entry whose receiver
    // no longer exists. The current-client pointer must be cleared as well.
    client.reset();
    EXPECT_EQ(Client::_this(), nullptr);
    engine.Step();
    EXPECT_TRUE(center.calls.empty());
}

TEST(ClientFactory, TheChoiceEndsWithTheEngine) {
    {
        // The inner block ends this engine before the next one is made. Its first check proves the
        // scripted factory was in use, which gives the null result at the end its meaning.
        TestEngine engine;
        Client::SetPluginFactory(ScriptedPlugin::Factory());
        RecordingCenter center;
        Client client(&center, false, EContentRating::_CHILDREN);
        EXPECT_NE(ScriptedPlugin::Last(), nullptr);
    }
    // No factory is set for this engine, so a scripted plugin here would mean that the earlier
    // choice had leaked across engines.
    TestEngine engine;
    RecordingCenter center;
    Client client(&center, false, EContentRating::_CHILDREN);
    EXPECT_EQ(ScriptedPlugin::Last(), nullptr);  // the desktop plugin again
}

}  // namespace

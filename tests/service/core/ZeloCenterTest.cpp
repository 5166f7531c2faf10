#include "service/core/ZeloCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/Orvant.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/Center.h"
#include "service/core/CenterFixture.h"
#include "service/core/DevInfo.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"

#include <algorithm>
#include <cstdlib>

namespace {

using center_testing::CenterFixture;
using devserver::FaultKind;
using devserver::FaultRule;
using service::EZeloResult;

FaultRule Fault(std::string path, FaultKind kind, int delayMs = 0) {
    return {std::move(path), kind, 1, 0, delayMs, {}};
}

std::vector<std::string> FieldNames(const devserver::RecordedRequest& r) {
    std::vector<std::string> names;
    for (const auto& f : r.form)
        names.push_back(f.name);
    return names;
}

int CentersIn(eng::Engine& e) {
    int n = 0;
    for (eng::GameObject* root : e.Roots())
        n += root->GetComponent<service::ZeloCenter>() != nullptr;
    return n;
}

using ZeloCenterStartTest = CenterFixture;

// Nothing is asked of the servers and nobody hears _INSTA before the plugin
// has told the client identity; then the device data is completed, the init
// request goes out, the install referrer is asked for (first start), the
// rules' networks are initialised and _INSTA comes once.
TEST_F(ZeloCenterStartTest, InstaComesOnceAfterTheClientIdentityAndTheFirstReply) {
    Create();
    ASSERT_NE(service::ZeloCenter::Instance(), nullptr);
    EXPECT_TRUE(center().gameObject().persistent());
    EXPECT_EQ(center().transform().position(), (eng::Vec3{0, 10, 0}));
    // A second Create while waiting: at once, and no second center.
    std::vector<EZeloResult> second;
    service::ZeloCenter::Create([&](EZeloResult r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<EZeloResult>{EZeloResult::_ALREADY_INSTALLED});

    for (int i = 0; i < 30; ++i)
        engine.Step(1.0 / 60);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(server.CountTo(kInit), 0);
    EXPECT_EQ(plugin().Calls(), std::vector<std::string>{"GetClientID()"});

    AnswerClient();
    ASSERT_TRUE(Started());
    EXPECT_EQ(results, std::vector<EZeloResult>{EZeloResult::_INSTA});
    // The scenarios, made at the end of the start-up (the banner's with the
    // own networks' banner layout, which asks the banner's height), take
    // their rules: each queue's head is a cross-promotion creative, which
    // loads its pictures from the content server, not through the plugin.
    EXPECT_EQ(plugin().Calls(),
              (std::vector<std::string>{
                  "GetClientID()", "GetInstallRefferer(0)", "AddNetworkInit(3,admob-app-toygarage)",
                  "BannerGetHeight()", "CreateBanner(_ADMOB,0) -> unit 1",
                  "CreateInterstitial(_ADMOB) -> unit 2", "CreateReward(_ADMOB) -> unit 3"}));

    auto init = server.RequestsTo(kInit);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(
        FieldNames(init[0]),
        (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "Test", "Test", "SDKVerC",
                                  "BundleVer", "H", "W", "ScreenOrientation", "Lang", "OSV", "Make",
                                  "Model", "AdTypeId", "ResetQueue", "AdTypeList"}));
    // The device data was completed before the request was built.
    EXPECT_EQ(init[0].Field("GAID"), "client-1");
    EXPECT_EQ(init[0].Field("GaidType"), "1");
    EXPECT_EQ(init[0].Field("BundleVer"), "42");
    EXPECT_EQ(init[0].Field("OSV"), "OS 13");
    EXPECT_EQ(init[0].Field("Bundle"), "com.toygarage.game");
    EXPECT_EQ(init[0].Field("AdTypeId"), "-2");
    EXPECT_EQ(init[0].Field("ResetQueue"), "1");
    EXPECT_EQ(init[0].Field("AdTypeList"), "0,1,2");
    EXPECT_EQ(init[0].Query("id"), "toygarage");
    EXPECT_EQ(server.CountTo(kReserve), 0);

    // Started: the timer counts, the frame rate is set, the scenarios hold
    // the rules, every later Create hears _ALREADY_INSTALLED.
    EXPECT_TRUE(center().isStarted());
    EXPECT_EQ(engine->clock().TargetFrameRate(), 60);
    EXPECT_TRUE(service::Orvant::_this()->_isInitDone());
    EXPECT_TRUE(service::Orvant::_this()->md_scenarioRulesAdType().empty());
    service::ZeloCenter::Create([&](EZeloResult r) { second.push_back(r); });
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(second.back(), EZeloResult::_ALREADY_INSTALLED);
    for (int i = 0; i < 60; ++i)
        engine.Step(1.0 / 60);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(CentersIn(*engine), 1);
}

// Init and reserve both failing: one reserve download, no rules, no network,
// and start-up still ends with one _INSTA.
TEST_F(ZeloCenterStartTest, InitAndReserveFailingStillAnswerInstaOnce) {
    server.AddFault(Fault(kInit, FaultKind::Status500));
    server.AddFault(Fault(kReserve, FaultKind::Status500));
    Create();
    AnswerClient();
    ASSERT_TRUE(Started());
    ASSERT_TRUE(PumpUntil([&] { return engine->http().InFlight() == 0; }));
    EXPECT_EQ(results, std::vector<EZeloResult>{EZeloResult::_INSTA});
    EXPECT_EQ(server.CountTo(kInit), 1);
    EXPECT_EQ(server.CountTo(kReserve), 1);
    EXPECT_FALSE(service::Orvant::_this()->_isInitDone());
    EXPECT_TRUE(service::Orvant::_this()->md_scenarioRulesAdType().empty());
    auto calls = plugin().Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("AddNetworkInit", 0) == 0; }),
              0);
}

// A stalling server holds the start-up only as long as the init request's
// own time-out (shortened here to 1.2 s), followed by one reserve download.
TEST_F(ZeloCenterStartTest, AStallingServerEndsWithinTheInitTimeOut) {
    testing_support::TempDir dir;
    dir.Write("net.json", R"({"http":{"initTimeoutMs":1200}})");
    ::setenv("TOYGARAGE_NET_CONFIG", (dir / "net.json").c_str(), 1);
    server.AddFault(Fault(kInit, FaultKind::Stall));
    server.AddFault(Fault(kReserve, FaultKind::Stall));
    Create();
    ::unsetenv("TOYGARAGE_NET_CONFIG");
    AnswerClient();
    ASSERT_TRUE(Started());
    EXPECT_EQ(results, std::vector<EZeloResult>{EZeloResult::_INSTA});
    EXPECT_EQ(server.CountTo(kInit), 1);
    EXPECT_EQ(server.CountTo(kReserve), 1);
}

// Offline (no server at all, or a refused port): the menu can follow within
// a second of game time.
TEST_F(ZeloCenterStartTest, OfflineStartsWithinASecondOfGameTime) {
    service::NetSettings::SetServerOverride("off");
    Create();
    AnswerClient();
    int frames = 0;
    while (results.empty() && frames < 600) {
        engine.Step(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(results, std::vector<EZeloResult>{EZeloResult::_INSTA});
    EXPECT_LE(frames, 6);
    EXPECT_EQ(server.RequestCount(), 0);
}

// Not the first start: no install referrer is asked for.
TEST_F(ZeloCenterStartTest, TheInstallReferrerIsAskedOnlyOnTheFirstStart) {
    engine->prefs().SetInt("mk_isFirstStart", 0);
    Create();
    AnswerClient();
    ASSERT_TRUE(Started());
    auto calls = plugin().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetInstallRefferer(0)"), 0);
}

// The referrer's answer is reported, and a successful report ends the first
// start.
TEST_F(ZeloCenterStartTest, TheInstallReferrerIsReportedAndEndsTheFirstStart) {
    Create();
    AnswerClient();
    ASSERT_TRUE(Started());
    plugin().FireGetInstallRefferer("utm_source=test", service::FireOn::Worker);
    ASSERT_TRUE(PumpUntil([&] { return !service::dbLocal::_this()->_firstStart(); }));
    auto install = server.RequestsTo(kInstall);
    ASSERT_EQ(install.size(), 1u);
    EXPECT_EQ(install[0].Field("UtmRaw"), "utm_source=test");
}

// Quitting reports the session's active seconds and waits for the reply
// before the app ends (or, below, about two seconds of a stalling server).
TEST_F(ZeloCenterStartTest, AppQuitWaitsForTheSessionReport) {
    Create();
    AnswerClient();
    ASSERT_TRUE(Started());
    server.AddFault(Fault(kSession, FaultKind::Delay, 300));
    for (int i = 0; i < 25; ++i)
        engine.Step(0.1);
    const int active = service::ThreadTimer::_this()->GetActiveTimeInSecond(0);
    EXPECT_GE(active, 2);
    center().AppQuit();
    engine.Step(0);
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_FALSE(service::ThreadTimer::_this()->_isRun());
    ASSERT_TRUE(PumpUntil([&] { return engine->quitRequested(); }, 10));
    auto session = server.RequestsTo(kSession);
    ASSERT_EQ(session.size(), 1u);
    EXPECT_EQ(session[0].Field("TimerSec"), std::to_string(active));
    EXPECT_EQ(plugin().Calls().back(), "AppQuit()");
}

TEST_F(ZeloCenterStartTest, AppQuitEndsWhenTheSessionServerStalls) {
    Create();
    AnswerClient();
    ASSERT_TRUE(Started());
    server.AddFault(Fault(kSession, FaultKind::Stall));
    center().AppQuit();
    ASSERT_TRUE(PumpUntil([&] { return engine->quitRequested(); }, 10));
    EXPECT_EQ(server.CountTo(kSession), 1);
}

// The switches default to on and are written as 0 on first use.
TEST_F(ZeloCenterStartTest, MusicAndSoundDefaultOnAndAreStoredOnFirstUse) {
    Create();
    EXPECT_FALSE(engine->prefs().HasKey("mk_musicZeloSetting"));
    EXPECT_TRUE(center().GetMusic());
    EXPECT_EQ(engine->prefs().GetInt("mk_musicZeloSetting", -1), 0);
    EXPECT_TRUE(center().GetSound());
    EXPECT_EQ(engine->prefs().GetInt("mk_soundZeloSetting", -1), 0);
    center().SetMusic(false);
    EXPECT_FALSE(center().GetMusic());
    EXPECT_EQ(engine->prefs().GetInt("mk_musicZeloSetting", -1), 1);
    EXPECT_TRUE(center().GetSound());
}

// Before the plugin has answered, the device data holds its defaults; the
// custom events are dropped until the channel runs.
TEST_F(ZeloCenterStartTest, DataAndEventsBeforeTheStartUpEnds) {
    Create();
    std::string id = "x", os, bundle;
    center().GetData([&](const std::string& clientId, int, const std::string&,
                         const std::string& osVersion, const std::string&,
                         const std::string& bundleCode, const std::string&, service::EStoreType) {
        id = clientId;
        os = osVersion;
        bundle = bundleCode;
    });
    EXPECT_EQ(id, "");
    EXPECT_EQ(os, "-987");
    EXPECT_EQ(bundle, "");
    center().AddEvents("tap", "menu", "", 1);
    EXPECT_TRUE(service::NetRequest::Instance()->Events().empty());
    AnswerClient();
    ASSERT_TRUE(Started());
    EXPECT_TRUE(center().m_isEventsActive);  // the template names an events user
    center().AddEvents("tap", "menu", "", 1);
    EXPECT_EQ(service::NetRequest::Instance()->Events().size(), 1u);
}

// The banner's height is a share of the screen; a screen without height
// (headless, minimised) answers 0.
TEST_F(ZeloCenterStartTest, BannerHeightIsAShareOfTheScreenAndZeroWithoutOne) {
    Create();
    plugin().bannerHeight = 72;
    EXPECT_FLOAT_EQ(service::Center::_this()->BannerGetHeight(), 72.0f / 720.0f);
    engine->screen().height = 0;
    EXPECT_EQ(service::Center::_this()->BannerGetHeight(), 0.0f);
}

}  // namespace

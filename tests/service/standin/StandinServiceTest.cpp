#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "service/ServiceComponents.h"
#include "service/ads/IDizoRiz.h"
#include "service/core/ZeloCenter.h"
#include "service/standin/StandinCenter.h"
#include "service/standin/StandinService.h"
#include "service/ui/IFader.h"
#include "service/ui/Layouts.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using service::EZeloResult;
using service::ZeloCenter;

// The creator is static and outlives any engine. Removing it at the end of the scope lets the test
// without a creator pass in any order.
struct Installed {
    Installed() { service::standin::Install(); }
    ~Installed() { ZeloCenter::SetCreator(nullptr); }
};

TEST(StandinService, CreateAnswersOnTheNextFrameThenAlreadyInstalled) {
    // Declared before the engine, so the creator is removed only after the engine is destroyed.
    Installed installed;
    testing_support::TestEngine e(testing_support::TestEngineDef{TG_TEST_ASSETS_DIR});
    service::RegisterServiceComponents(e->registry());
    std::optional<EZeloResult> first, second;
    e.Step();
    ZeloCenter::Create([&](EZeloResult r) { first = r; });
    // The center exists as soon as Create returns; only the answer waits for the next frame.
    ASSERT_NE(ZeloCenter::_this(), nullptr);
    EXPECT_FALSE(first);
    e.Step();
    EXPECT_EQ(first, EZeloResult::_INSTA);
    ZeloCenter::Create([&](EZeloResult r) { second = r; });
    // No step in between: with a center in place the answer comes inside the call.
    EXPECT_EQ(second, EZeloResult::_ALREADY_INSTALLED);
    EXPECT_NE(ZeloCenter::_thisExtra(), nullptr);
    // The real service UI comes with it.
    EXPECT_NE(service::IFader::_this(), nullptr);
    EXPECT_NE(service::Layouts::_this(), nullptr);
    EXPECT_NE(service::IDizoRiz::_this(), nullptr);
    EXPECT_TRUE(e->Find("ZeloCenter")->persistent());
}

TEST(StandinService, WithoutACreatorTheCallbackNeverComes) {
    testing_support::TestEngine e;
    bool answered = false;
    ZeloCenter::Create([&](EZeloResult) { answered = true; });
    // With a creator one frame is enough, so ten without an answer show that none is on its way.
    e.Steps(10);
    EXPECT_FALSE(answered);
    EXPECT_EQ(ZeloCenter::_this(), nullptr);
}

TEST(StandinService, CenterAnswersForTheMissingScreens) {
    testing_support::TestEngine e;
    service::standin::Build(*e);
    auto* center = e->Find("ZeloCenter")->GetComponent<service::standin::StandinCenter>();
    // Switches default to on and are stored as 0 the first time.
    EXPECT_TRUE(center->GetMusic());
    // 0 means on and 1 means off. The default of -1 would come back here if GetMusic had stored
    // nothing.
    EXPECT_EQ(e->prefs().GetInt("mk_musicZeloSetting", -1), 0);
    e->prefs().SetInt("mk_soundZeloSetting", 1);
    EXPECT_FALSE(center->GetSound());

    std::vector<std::string> calls;
    center->LoadScenaSetting([&](bool s) { calls.push_back(s ? "closed(true)" : "closed(false)"); },
                             [&] { calls.push_back("finish"); });
    std::optional<service::EButtonResponse> quit;
    center->AppQuitTry([&](service::EButtonResponse r) { quit = r; });
    // Neither call runs a callback before it returns, so a caller can finish its own work first.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(quit);
    e.Steps(3);
    // The order matters: closed(false) comes before closed(true), and finish is last.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
    EXPECT_EQ(quit, service::EButtonResponse::_LAITER);
    // AppQuitTry only answers; the engine is asked to quit by AppQuit alone.
    EXPECT_FALSE(e->quitRequested());
    center->AppQuit();
    EXPECT_TRUE(e->quitRequested());
}

}  // namespace
